/*
 * Picks the enemy template for the chosen level, creates the fighter and records its plane in the
 * shared game data, where later systems find it. LevelInfo must already be set when OnInit runs.
 */
#include "levels/LoadEnemieSystem.h"

#include <stdexcept>

#include "framework/records/GameData.h"
#include "framework/utilities/FramerokExtensions.h"
#include "levels/EnemyConfig.h"
#include "model/PlaneComponent.h"
#include "platform/GameObject.h"

namespace vendaloo {

void LoadEnemieSystem::OnInit() { SpawnEnemy(); }

void LoadEnemieSystem::SpawnEnemy() {
  // Both scene values are checked before anything is created, so a wrong setup stops with a clear
  // message.
  if (!enemyConfig) throw std::logic_error("LoadEnemieSystem has no EnemyConfig");
  if (!spawnEnemyPoint) throw std::logic_error("LoadEnemieSystem has no spawn point");
  const tovarn::LevelInfo& level = game->LevelInfo;
  _enemyPrefab =
      level.IsBossLevel ? enemyConfig->GetBossEnemyPrefab(level.CurrentTheme) : enemyConfig->GetBaseEnemyPrefab();
  // Either lookup may return null: a theme without a boss, or an empty list of ordinary enemies.
  if (!_enemyPrefab)
    throw std::runtime_error(level.IsBossLevel ? "EnemyConfig has no boss for theme " +
                                                     tovarn::FramerokExtensions::GetName(level.CurrentTheme)
                                               : std::string("EnemyConfig has no ordinary enemies"));
  platform::GameObject& enemy =
      platform::Instantiate(*_enemyPrefab, nullptr, spawnEnemyPoint->position(), spawnEnemyPoint->rotation());
  // The rest of the game reaches the enemy through this component, so a template without it is
  // refused.
  auto* plane = enemy.GetComponent<PlaneComponent>();
  if (!plane) throw std::logic_error("Enemy template " + _enemyPrefab->name() + " has no PlaneComponent");
  game->enemiesPlanes.emplace_back(*plane);
  game->enemiesPlanes.front()->planeIndex = 1;  // the fight numbers every fighter again
}

}  // namespace vendaloo
