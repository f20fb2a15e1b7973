#pragma once
// EnemyConfig: the enemy fighters of the levels: ordinary enemies drawn at random, and one boss
// per theme for the last level of its loop.
#include <vector>

#include "model/ThemeType.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"

namespace vendaloo {

struct BossEnemy {
  ThemeType EnemyType = ThemeType::Default;
  const platform::Prefab* EnemyPrefab = nullptr;
};

class EnemyConfig : public platform::Asset {
 public:
  std::vector<const platform::Prefab*> BaseEnemies;
  std::vector<BossEnemy> BossEnemies;

  // The first boss of the theme; none if the theme has no boss.
  const platform::Prefab* GetBossEnemyPrefab(ThemeType themeType) const;
  // A uniformly random ordinary enemy; none if there are none.
  const platform::Prefab* GetBaseEnemyPrefab() const;
};

}  // namespace vendaloo
