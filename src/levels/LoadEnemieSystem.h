#pragma once
// LoadEnemieSystem: at the start of a level, after the level is chosen, puts the level's enemy
// fighter at its spawn point: the theme's boss on a boss level, else a random ordinary enemy.
#include "framework/states/GameSystem.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace vendaloo {

class EnemyConfig;

class LoadEnemieSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene values.
  const EnemyConfig* enemyConfig = nullptr;
  platform::Ref<platform::Transform> spawnEnemyPoint;

  void OnInit() override;
  void SpawnEnemy();

  const platform::Prefab* EnemyPrefab() const { return _enemyPrefab; }

 private:
  const platform::Prefab* _enemyPrefab = nullptr;  // the template of this level's enemy
};

}  // namespace vendaloo
