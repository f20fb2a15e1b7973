/*
 * Looks up enemy templates, by theme for bosses and at random for the rest; null means none was
 * found.
 */
#include "levels/EnemyConfig.h"

#include "platform/Random.h"

namespace vendaloo {

const platform::Prefab* EnemyConfig::GetBossEnemyPrefab(ThemeType themeType) const {
  for (const BossEnemy& boss : BossEnemies)
    if (boss.EnemyType == themeType) return boss.EnemyPrefab;
  return nullptr;
}

const platform::Prefab* EnemyConfig::GetBaseEnemyPrefab() const {
  if (BaseEnemies.empty()) return nullptr;
  // Range excludes its upper bound, so the index stays inside the list.
  return BaseEnemies[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(BaseEnemies.size())))];
}

}  // namespace vendaloo
