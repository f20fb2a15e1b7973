#pragma once
// IPlayerStats: what the fight and the drawing ask of the player's stat registry, injected into
// the systems that read a stat's value. Without a registry every product is 1 and the values
// stay as the configuration gives them.
#include <string>

namespace tovarn {
class Properties;
}

namespace vendaloo {

// The stat keys, shared with the upgrades and the tuning rows.
inline constexpr const char* kBallHpStat = "ballHp";
inline constexpr const char* kInkStat = "ink";
inline constexpr const char* kFireRateStat = "ss";
inline constexpr const char* kDamageStat = "dmg";

class IPlayerStats {
 public:
  virtual ~IPlayerStats() = default;
  // The product of the modifiers of the stat `key`; 1 when there is no such stat.
  virtual float OverAllModifier(const std::string& key) const = 0;
  // Takes a modifier off again (a bonus that ended).
  virtual void RemoveModifier(const std::string& id, float val) = 0;
};

// The product of `key`'s modifiers, 1 without a registry.
float PlayerModifier(const IPlayerStats* stats, const std::string& key);
// `value` times `key`'s product, truncated toward zero.
int ModifiedInt(int value, const IPlayerStats* stats, const std::string& key);
// The player's ink budget in balls: the configuration's ink times the ink stat's product. Every
// finite write of the budget and the ball pool's size come from here, so they agree.
int PlayerInkBudget(const tovarn::Properties& properties, const IPlayerStats* stats);

}  // namespace vendaloo
