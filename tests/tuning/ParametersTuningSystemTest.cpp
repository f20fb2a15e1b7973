// The tuning system's binding by list position, on a hand-made level of three enemies: the
// third list reaches the second and third enemy alike, remembered values included.
#include <gtest/gtest.h>

#include <memory>

#include "framework/injection/InjectionsInstaller.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/RunStatics.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scene/TuningContent.h"
#include "tuning/ParametersTuningSystem.h"

namespace vendaloo {
namespace {

// Builds a small scene by hand, binds a fresh tuning system to it and checks what editing a list
// does to the planes, then what default lookups by key return. Level does the setup for both
// tests: it fills the game record, injects the records and runs OnInit last, because binding needs
// the planes to be in place. A second Level call in one test plays the part of a restart, with new
// planes and a new tuning system. The config record outlives such calls, so a test sets its values
// before calling Level.
class ParametersTuningSystemTest : public ::testing::Test {
 protected:
  ParametersTuningSystemTest() {
    platform::Log::SetQuiet(true);
    tovarn::ResetRunStatics();
  }
  ~ParametersTuningSystemTest() override { tovarn::ResetRunStatics(); }

  // A level of the player and `enemies` enemies, and the tuning system over the shipped rows.
  ParametersTuningSystem& Level(int enemies) {
    // A new record for each call, so the second level's lists find its own planes and not those of
    // the first. The fixture keeps the owning pointer because Inject is handed raw ones.
    game = std::make_shared<tovarn::GameData>();
    planes.clear();
    game->playerPlane = platform::CreateGameObject("Player").AddComponent<PlaneComponent>();
    for (int i = 0; i < enemies; ++i) {
      auto& enemy = platform::CreateGameObject("Enemy" + std::to_string(i)).AddComponent<PlaneComponent>();
      // Differs from the 2.5 set later, so a plane the edit did not reach can be told apart.
      enemy.planeSpeedMultiplier = 0.8f;
      game->enemiesPlanes.emplace_back(enemy);
      planes.push_back(&enemy);
    }
    auto& tuning = platform::CreateGameObject("Tuning").AddComponent<ParametersTuningSystem>();
    TuningLists lists = LoadTuningLists();
    tuning.inGameIntParameters = std::move(lists.ints);
    tuning.inGameFloatParameters = std::move(lists.floats);
    tovarn::InjectionsInstaller::Inject({&tuning}, {player.get(), config.get(), game.get()});
    tuning.OnInit();
    return tuning;
  }
  static InGameParameterFloat& Speed(ParametersTuningSystem& tuning, size_t list) {
    return tuning.inGameFloatParameters[list].elementsList[0];
  }

  platform::Engine engine{platform::EngineOptions{.headless = true}};
  std::shared_ptr<tovarn::PlayerData> player = std::make_shared<tovarn::PlayerData>();
  std::shared_ptr<tovarn::GameConfig> config = std::make_shared<tovarn::GameConfig>();
  std::shared_ptr<tovarn::GameData> game;
  std::vector<PlaneComponent*> planes;
};

TEST_F(ParametersTuningSystemTest, TheThirdListTunesTheSecondAndEveryFurtherEnemyAndKeepsDoingSoAfterARestart) {
  ParametersTuningSystem& tuning = Level(3);
  ASSERT_EQ(Speed(tuning, 2).VarName, "planeSpeedMultiplier");
  EXPECT_TRUE(Speed(tuning, 2).SetValue(2.5f));
  EXPECT_FLOAT_EQ(planes[0]->planeSpeedMultiplier, 0.8f) << "the first enemy has its own list";
  EXPECT_FLOAT_EQ(planes[1]->planeSpeedMultiplier, 2.5f);
  EXPECT_FLOAT_EQ(planes[2]->planeSpeedMultiplier, 2.5f);

  ParametersTuningSystem& again = Level(3);
  // The default follows the speed the new planes start with, 0.8, and not the remembered 2.5 that
  // has already been applied to them.
  EXPECT_FLOAT_EQ(Speed(again, 2).DefaultValue(), 0.8f);
  EXPECT_FLOAT_EQ(planes[1]->planeSpeedMultiplier, 2.5f);
  EXPECT_FLOAT_EQ(planes[2]->planeSpeedMultiplier, 2.5f) << "the further enemy joined before the value came back";
}

TEST_F(ParametersTuningSystemTest, DefaultsByKeyComeFromTheFirstListsAndAnUnknownKeyHasNone) {
  config->properties.inkBallsCount = 150;
  config->properties.playerBallHP = 100;
  ParametersTuningSystem& tuning = Level(1);
  // Neither start value is an expected result, so a lookup that returned true without writing its
  // output would be noticed.
  float speed = -1;
  int ink = -1;
  EXPECT_TRUE(tuning.TryGetFloatDefaultValue("ss", speed));
  EXPECT_FLOAT_EQ(speed, 1);
  EXPECT_TRUE(tuning.TryGetIntDefaultValue("ink", ink));
  EXPECT_EQ(ink, 150);
  // The key exists, but as an int, so the float lookup fails. A failed lookup still writes its
  // output: the 1 left by the call above becomes 0.
  EXPECT_FALSE(tuning.TryGetFloatDefaultValue("ink", speed));
  EXPECT_FLOAT_EQ(speed, 0);
  EXPECT_FALSE(tuning.TryGetIntDefaultValue("rocket", ink));
  EXPECT_EQ(ink, 0);
  EXPECT_FALSE(Speed(tuning, 2).IsBound()) << "one enemy: the third list has no fighter";
}

}  // namespace
}  // namespace vendaloo
