// The level's enemy: the theme's boss on a boss level, else a random ordinary enemy, at the spawn point.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "LevelsFixture.h"
#include "levels/EnemyConfig.h"
#include "levels/LoadEnemieSystem.h"
#include "model/PlaneComponent.h"
#include "platform/Random.h"

namespace vendaloo::testing {
namespace {

// Registers a minimal enemy, a root with just a PlaneComponent, and returns the registry's prefab.
// The config keeps pointers to these prefabs, and the tests tell them apart by name.
const platform::Prefab& Fighter(const std::string& name) {
  return platform::PrefabRegistry::Register(name,
                                            [](platform::GameObject& root) { root.AddComponent<PlaneComponent>(); });
}

class LoadEnemieTest : public LevelsTest {
 protected:
  LoadEnemieTest() {
    enemyConfig.BaseEnemies = {&Fighter("TestBaseA"), &Fighter("TestBaseB")};
    // Pirate has two bosses to show that the first in the list is taken. Ufo has none on purpose;
    // the test of a missing boss relies on that.
    enemyConfig.BossEnemies = {{ThemeType::Default, &Fighter("TestBossDefault")},
                               {ThemeType::Pirate, &Fighter("TestBossPirate")},
                               {ThemeType::Pirate, &Fighter("TestBossPirateSecond")}};
    spawn = &platform::CreateGameObject("EnemySpawn").transform();
    spawn->SetPosition({14, 0, 0});
  }

  // Starts from new GameData on each call, so enemies from an earlier load are not in the list.
  // The theme and boss flag must be filled in before OnInit chooses the prefab.
  LoadEnemieSystem& Load(ThemeType theme, bool boss) {
    game = std::make_shared<tovarn::GameData>();
    game->LevelInfo.CurrentTheme = theme;
    game->LevelInfo.IsBossLevel = boss;
    auto& system = AddSystem<LoadEnemieSystem>();
    system.enemyConfig = &enemyConfig;
    system.spawnEnemyPoint = *spawn;
    system.OnInit();
    return system;
  }

  EnemyConfig enemyConfig;
  platform::Transform* spawn = nullptr;
};

TEST_F(LoadEnemieTest, ABossLevelBringsTheFirstBossOfItsTheme) {
  EXPECT_EQ(Load(ThemeType::Pirate, true).EnemyPrefab()->name(), "TestBossPirate");
  EXPECT_EQ(Load(ThemeType::Default, true).EnemyPrefab()->name(), "TestBossDefault");
}

TEST_F(LoadEnemieTest, OtherLevelsDrawAnyOrdinaryEnemy) {
  platform::Random::InitState(7);
  std::set<std::string> drawn;
  // Forty draws miss one of two enemies with a chance of about 2 in 10^12. The exact set also
  // shows that no boss turns up on an ordinary level, although the theme has some.
  for (int level = 0; level < 40; ++level) drawn.insert(Load(ThemeType::Pirate, false).EnemyPrefab()->name());
  EXPECT_EQ(drawn, (std::set<std::string>{"TestBaseA", "TestBaseB"}));
}

TEST_F(LoadEnemieTest, TheEnemyStandsAtTheSpawnPointAsTheFirstEnemyWithIndexOne) {
  Load(ThemeType::Default, false);
  ASSERT_EQ(game->enemiesPlanes.size(), 1u);
  const PlaneComponent& enemy = *game->enemiesPlanes.front();
  // The index is 1 although the enemy is at position 0 of the list, so the two numbers must not be
  // used for each other.
  EXPECT_EQ(enemy.planeIndex, 1);
  EXPECT_EQ(enemy.transform().position(), glm::vec3(14, 0, 0));
}

TEST_F(LoadEnemieTest, AMissingBossOrNoOrdinaryEnemyStopsTheLevelNamingWhatIsMissing) {
  try {
    Load(ThemeType::Ufo, true);
    // Reached only if nothing was thrown; without it a load that quietly picked another enemy
    // would pass.
    FAIL() << "no Ufo boss";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "EnemyConfig has no boss for theme Ufo");
  }
  enemyConfig.BaseEnemies.clear();
  EXPECT_THROW(Load(ThemeType::Default, false), std::runtime_error);
}

}  // namespace
}  // namespace vendaloo::testing
