// A new player's first twenty-one levels in the real scene, headless: each won as the result
// records it and reloaded by the restart, each set up with its theme, its enemy and its progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneRecords.h"
#include "details/AddingItemMenuSystem.h"
#include "drawing/BluePrintData.h"
#include "drawing/DrawingSystem.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "levels/EnemyConfig.h"
#include "levels/LevelProgressPanel.h"
#include "levels/LoadEnemieSystem.h"
#include "levels/PlayersNames.h"
#include "levels/ThemeConfig.h"
#include "model/ArenaLayout.h"
#include "model/GroundComponent.h"
#include "model/ItemComponent.h"
#include "model/PlaneComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Signals.h"
#include "platform/input/Input.h"
#include "platform/input/PointerScript.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"
#include "scene/GameScene.h"
#include "scene/LevelContent.h"
#include "scene/ThemeTemplates.h"

namespace vendaloo {
namespace {

// Drives one engine through a scene load and twenty restarts without playing a fight: a win is
// made by raising the player record's counters directly, and the reload must then set up the next
// level from them. On each level the test waits for set-up to end, compares the game record,
// render settings, panel and enemy with values worked out from the level number, and then wins.
// The old plane is carried across the reload so that the old level is not mistaken for the new
// one. This array is the order of the themes, five levels each.
constexpr ThemeType kCycle[] = {ThemeType::Default, ThemeType::Pirate, ThemeType::War, ThemeType::Ufo};

using e2e::Record;

class LevelLoopE2ETest : public ::testing::Test {
 protected:
  // The engine member already exists when this body runs, but no scene is loaded yet. The empty
  // in-memory store has to be in place before the test loads the scene, so that the player starts
  // at level 0.
  LevelLoopE2ETest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    ResetStatics();
    RegisterGameScene();
  }
  // Statics outlive a fixture, so they are cleared on both sides of the test. Members are
  // destroyed after this body, so the engine is still alive here.
  ~LevelLoopE2ETest() override { ResetStatics(); }
  static void ResetStatics() { tovarn::ResetRunStatics(); }

  // Dereferences without a check, so it is for use once the level is ready; Ready tests the
  // pointer itself.
  tovarn::GameData& Game() const { return *Record<tovarn::GameData>(); }
  tovarn::PlayerData& Player() const { return *Record<tovarn::PlayerData>(); }

  // The level has been set up and waits for the first stroke.
  bool Ready() const {
    const auto* game = Record<tovarn::GameData>();
    // With no fight played, the old level can still read as Drawing with a plane in place. Only
    // the old plane's disappearance shows that the reload has happened.
    return game && !previousPlayer && tovarn::Bootstrap::currentState &&
           tovarn::Bootstrap::GetCurrentGamestate() == tovarn::EGamestate::Drawing && game->playerPlane;
  }
  void WaitForTheLevel() {
    // Gives set-up at most 50 frames, one second of game time, and ticks none if the level is
    // ready already.
    for (int frame = 0; frame < 50 && !Ready(); ++frame) engine.Tick(kFrame);
    ASSERT_TRUE(Ready());
  }
  // What the result records for a win, then the restart's reload.
  void WinAndRestart() {
    tovarn::PlayerData& player = Player();
    // The boss flag belongs to the level just won, so it is read before the restart replaces it.
    if (Game().LevelInfo.IsBossLevel) ++player.completedBossCount;
    ++player.completedLevelCount;
    ++player.levelCount;
    previousPlayer = Game().playerPlane;  // gone once the level has reloaded
    tovarn::Bootstrap::GameRestart(kGameSceneIndex);
    engine.Tick(kFrame);
  }

  static const ThemeConfig& Theme(ThemeType theme) {
    for (const ThemeConfig* config : platform::Resources::LoadAll<ThemeConfig>(kThemesFolder))
      if (config->ThemeType == theme) return *config;
    // A missing theme ends the test with an exception, since there is no config to return a
    // reference to.
    throw std::logic_error("no theme");
  }
  // Presses on the first zone, moves through every other zone a few pixels a frame, releases;
  // then waits for the balls.
  void StrokeThroughEveryZone() {
    // Needs at least one zone, because the press and the release use the first and last points.
    std::vector<glm::vec2> points;
    for (const auto& zone : Game().playerPlane->spawningObjectComponents) {
      const glm::vec3 p = platform::Camera::main()->WorldToScreenPoint(zone->ZoneCentre());
      // Screen pixels become the script's reference units, so the stroke does not depend on the
      // window's size.
      points.push_back(glm::vec2(p) * platform::PointerScript::kReferenceSize /
                       glm::vec2(platform::Screen::width, platform::Screen::height));
    }
    platform::PointerScript script;
    long long frame = 0;
    script.Press(frame, points.front());
    for (size_t i = 1; i < points.size(); ++i) {
      // The distance is cut into steps of about 14 units, one per frame: 100 units give 7 steps of
      // roughly 14.3, and 10 units give 0, raised to 1 so that the zone is still reached. The last
      // step has a fraction of 1 and lands exactly on the zone's centre.
      const int steps = std::max(1, static_cast<int>(glm::distance(points[i - 1], points[i]) / 14));
      for (int step = 1; step <= steps; ++step)
        script.Move(++frame, glm::mix(points[i - 1], points[i], static_cast<float>(step) / steps));
    }
    script.Release(++frame, points.back());
    engine.Module<platform::InputModule>().Play(script);
    // The script's frames run from 0 to frame, which is frame + 1 ticks; one more follows the
    // release.
    engine.Ticks(static_cast<int>(frame) + 2, kFrame);
    auto& drawing = tovarn::Bootstrap::GetSystem<DrawingSystem>();
    // Stops after 1000 frames, 20 seconds of game time, even if drawing goes on; the caller's
    // expectations then decide.
    for (int wait = 0; wait < 1000 && drawing.isDrawingNow; ++wait) engine.Tick(kFrame);
  }

  LevelProgressPanel& Panel() const {
    auto& screen = tovarn::UIManager::GetUIScreen<tovarn::DrawingUIScreen>();
    return *screen.levelProgressPanel.As<LevelProgressPanel>();
  }

  // One enemy at the spawn point, index 1, after the player; the theme's boss armed with its
  // theme's boss set on a boss level; Bot 1 to 3, then names from the names file.
  void CheckTheEnemy(int level) {
    const tovarn::GameData& game = Game();
    // The size checks are assertions because the lines after them index into the lists.
    ASSERT_EQ(game.enemiesPlanes.size(), 1u);
    const PlaneComponent& enemy = *game.enemiesPlanes.front();
    EXPECT_EQ(enemy.planeIndex, 1);
    EXPECT_EQ(enemy.transform().position(), kSpawnEnemyPoint);
    ASSERT_EQ(game.allPlanes.size(), 2u);
    EXPECT_EQ(game.allPlanes[0], game.playerPlane);
    EXPECT_EQ(game.allPlanes[1], game.enemiesPlanes.front());

    const auto& loader = tovarn::Bootstrap::GetSystem<LoadEnemieSystem>();
    const EnemyConfig& enemies = *loader.enemyConfig;
    const auto& menu = tovarn::Bootstrap::GetSystem<AddingItemMenuSystem>();
    // Stays empty if no boss set matches the theme, which the assertion below the branches
    // reports.
    std::vector<const platform::Prefab*> weapons;
    if (game.LevelInfo.IsBossLevel) {
      EXPECT_EQ(loader.EnemyPrefab(), enemies.GetBossEnemyPrefab(game.LevelInfo.CurrentTheme));
      for (const auto& set : menu.itemsBossPrefabsVariations)
        if (set.themeType == game.LevelInfo.CurrentTheme) weapons = set.bossItemPrefabs;
    } else {
      EXPECT_NE(std::find(enemies.BaseEnemies.begin(), enemies.BaseEnemies.end(), loader.EnemyPrefab()),
                enemies.BaseEnemies.end());
      // An index outside the variations throws here instead of reading past the end.
      weapons = menu.itemsPrefabsVariations.at(static_cast<size_t>(menu.indexOfItemsVarient)).baseBotPrefabs;
    }
    ASSERT_FALSE(weapons.empty());
    // Equal sizes let the loop compare pair by pair, so the order of the weapons is checked as
    // well as their names.
    ASSERT_EQ(enemy.itemsComponents.size(), weapons.size()) << "every weapon of the set is mounted";
    for (size_t i = 0; i < weapons.size(); ++i)
      EXPECT_EQ(enemy.itemsComponents[i]->gameObject().name, weapons[i]->name());

    const std::string name = tovarn::UIManager::GetUIScreen<tovarn::DrawingUIScreen>().BotText()->text;
    // The number is one above the level: level 2 meets Bot 3, and level 3 is the first with a name
    // from the file.
    if (level < 3) {
      EXPECT_EQ(name, "Bot " + std::to_string(level + 1));
    } else {
      const auto file = platform::Resources::ReadText(LevelSettingsOfRun().namesFile);
      ASSERT_TRUE(file);
      const auto names = SplitNames(*file);
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
      // Counted so that the test can prove at its end that this branch ran on each level it should
      // have.
      ++namesSeen;
    }
  }

  static constexpr float kFrame = 1.0f / 50.0f;
  int namesSeen = 0;
  platform::Ref<PlaneComponent> previousPlayer;
  platform::Engine engine{platform::EngineOptions{.headless = true}};
};

TEST_F(LevelLoopE2ETest, ANewPlayerWinsLevelsZeroToTwentyThroughTheWholeCycle) {
  engine.LoadSceneNow(kGameSceneIndex);
  for (int level = 0; level <= 20; ++level) {
    SCOPED_TRACE("L = " + std::to_string(level));
    WaitForTheLevel();
    ASSERT_EQ(Player().levelCount, level);
    // Level 7 gives 7 / 5 = 1, Pirate; level 20 gives 4 % 4 = 0, so the last level checked is back
    // at Default.
    const ThemeType theme = kCycle[(level / 5) % 4];
    const tovarn::LevelInfo& info = Game().LevelInfo;
    EXPECT_EQ(info.CurrentTheme, theme);
    EXPECT_EQ(info.LevelInLoop, level % 5);
    EXPECT_EQ(info.IsBossLevel, level % 5 == 4);

    EXPECT_EQ(platform::RenderSettings::skybox, Theme(theme).SkyBox);
    EXPECT_EQ(platform::RenderSettings::fogDensity, Theme(theme).FogDensity);
    ASSERT_TRUE(Game().Environment);
    EXPECT_FALSE(Game().Environment->activeInHierarchy());
    // The argument includes inactive objects, without which the hidden environment's ground would
    // not be found.
    EXPECT_EQ(Game().Environment->GetComponentsInChildren<GroundComponent>(true).size(), 1u);

    LevelProgressPanel& panel = Panel();
    EXPECT_EQ(panel.gameObject().activeInHierarchy(), level > 0);

    if (level > 0) {
      // The arrow hangs under the same parent as the current cell's fill. On level 7 that is cell
      // 2, with cells 0 and 1 filled; on level 5 it is cell 0 and none are filled.
      EXPECT_EQ(panel.arrow->parent(), panel.cells[static_cast<size_t>(level % 5)].filledImage->transform().parent());
      for (size_t cell = 0; cell < panel.cells.size(); ++cell)
        EXPECT_EQ(panel.cells[cell].filledImage->activeSelf(), static_cast<int>(cell) < level % 5) << cell;
    }
    CheckTheEnemy(level);
    // The boss levels of the first two loops. The Pirate blueprint is stored at the end of level
    // 8, before the restart, so that it is there for the second stroke.
    if (level == 4 || level == 9) {
      int finished = 0;
      // Added before the stroke, as the event may fire while it plays; a count, unlike a flag,
      // also shows a second firing.
      tovarn::EventManager::Instance()->OnAllDetailsConnected.Add([&] { ++finished; });
      StrokeThroughEveryZone();
      EXPECT_EQ(finished, 1) << Game().BluePrintData->selectedBluePrint << " beside a boss";
      EXPECT_TRUE(Game().allDetailsWereConnected);
    }
    // The Pirate loop is drawn on the Pirate blueprint.
    if (level == 8)
      platform::Prefs::SetString("bluePrintDataKey",
                                 R"({"unlockedBluePrints":["Default","Pirate"],"selectedBluePrint":"Pirate"})");
    // Level 20 is checked but not won, which leaves twenty wins.
    if (level < 20) WinAndRestart();
  }
  // Levels 3 to 20 make 18.
  EXPECT_EQ(namesSeen, 18) << "a named enemy from the fourth level on";
  EXPECT_EQ(Player().completedLevelCount, 20);
  // The bosses won are those of levels 4, 9, 14 and 19.
  EXPECT_EQ(Player().completedBossCount, 4);
}

}  // namespace
}  // namespace vendaloo
