#include "model/PlayerStats.h"

#include "framework/records/GameConfig.h"
#include "model/Stat.h"

namespace vendaloo {

float PlayerModifier(const IPlayerStats* stats, const std::string& key) {
  return stats ? stats->OverAllModifier(key) : 1.0f;
}

int ModifiedInt(int value, const IPlayerStats* stats, const std::string& key) {
  // In float, as a stat computes it, so the fight and the registry agree.
  return TruncateToInt(static_cast<double>(PlayerModifier(stats, key) * static_cast<float>(value)));
}

int PlayerInkBudget(const tovarn::Properties& properties, const IPlayerStats* stats) {
  return ModifiedInt(properties.InkBallsCount(), stats, kInkStat);
}

}  // namespace vendaloo
