// The drawing stage of the real game scene, played headless with the scripted pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "drawing/BallsPool.h"
#include "drawing/BluePrintData.h"
#include "drawing/DrawingSystem.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Screen.h"
#include "platform/Signals.h"
#include "platform/input/Input.h"
#include "platform/input/PointerScript.h"
#include "platform/render/Camera.h"
#include "scene/GameScene.h"

namespace vendaloo {
namespace {

class DrawingE2ETest : public ::testing::Test {
 protected:
  DrawingE2ETest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    StartLevel();
  }
  // A fresh level, as a restart makes it: the statics' listeners go first.
  void StartLevel() {
    tovarn::ResetRunStatics();
    RegisterGameScene();
    engine.LoadSceneNow(kGameSceneIndex);
    for (int frame = 0; frame < 200 && !Ready(); ++frame) engine.Tick(kFrame);
  }
  ~DrawingE2ETest() override { tovarn::ResetRunStatics(); }

  static constexpr float kFrame = 1.0f / 50.0f;

  static tovarn::GameData* FindGame() {
    for (const auto& item : tovarn::Bootstrap::itemsToInject)
      if (auto* game = dynamic_cast<tovarn::GameData*>(item.get())) return game;
    return nullptr;
  }
  tovarn::GameData& Game() const {
    tovarn::GameData* game = FindGame();
    if (!game) throw std::logic_error("the level has no GameData yet");
    return *game;
  }
  // The level has been set up and waits for the first stroke.
  static bool Ready() {
    const tovarn::GameData* game = FindGame();
    return game && tovarn::Bootstrap::currentState &&
           tovarn::Bootstrap::GetCurrentGamestate() == tovarn::EGamestate::Drawing && game->playerPlane &&
           game->PlaneToDrawing;
  }
  DrawingSystem& Drawing() const { return tovarn::Bootstrap::GetSystem<DrawingSystem>(); }
  PlaneComponent& Player() const { return *Game().playerPlane; }

  static glm::vec2 OnScreen(const glm::vec3& world) {
    const glm::vec3 point = platform::Camera::main()->WorldToScreenPoint(world);
    return {point.x, point.y};
  }

  // Plays a pointer script: a press at the first point, moves through the others a few pixels
  // a frame, and the release; then runs the frames it takes. `liftedFromAHold`: the finger is
  // already down there and is lifted and put down again between two frames.
  void Stroke(const std::vector<glm::vec2>& points, float pixelsPerFrame = 14, bool liftedFromAHold = false) {
    platform::PointerScript script;
    long long frame = 0;
    if (liftedFromAHold) {
      script.Press(frame, ToReference(points.front()));
      frame += 5;
      script.Release(frame, ToReference(points.front()));
    }
    script.Press(frame, ToReference(points.front()));
    for (size_t i = 1; i < points.size(); ++i) {
      const glm::vec2 from = points[i - 1];
      const glm::vec2 to = points[i];
      const int steps = std::max(1, static_cast<int>(glm::distance(from, to) / pixelsPerFrame));
      for (int step = 1; step <= steps; ++step)
        script.Move(++frame, ToReference(glm::mix(from, to, static_cast<float>(step) / steps)));
    }
    script.Release(++frame, ToReference(points.back()));
    engine.Module<platform::InputModule>().Play(script);
    engine.Ticks(static_cast<int>(frame) + 2, kFrame);
  }

  // Headless screens keep the reference size, so a screen point is its own reference point.
  static glm::vec2 ToReference(glm::vec2 screen) {
    return screen * platform::PointerScript::kReferenceSize /
           glm::vec2(platform::Screen::width, platform::Screen::height);
  }

  std::vector<glm::vec2> ThroughEveryZone() const {
    std::vector<glm::vec2> points;
    for (const auto& zone : Player().spawningObjectComponents) points.push_back(OnScreen(zone->ZoneCentre()));
    return points;
  }

  int ActiveBalls() const {
    return static_cast<int>(
        std::count_if(Player().ballsComponents.begin(), Player().ballsComponents.end(),
                      [](const auto& ball) { return ball && ball->gameObject().activeInHierarchy(); }));
  }

  void RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) engine.Tick(kFrame);
  }

  platform::Engine engine{platform::EngineOptions{.headless = true}};
};

TEST_F(DrawingE2ETest, StrokeThroughEveryZoneFinishesTheDrawingAndJoinsTheBalls) {
  ASSERT_TRUE(Ready());
  ASSERT_NE(engine.scene().Find("Hint"), nullptr);
  ASSERT_EQ(Game().BluePrintData->selectedBluePrint, "Default");
  ASSERT_FALSE(Player().spawningObjectComponents.empty());
  int finished = 0;
  tovarn::EventManager::Instance()->OnAllDetailsConnected.Add([&] { ++finished; });

  Stroke(ThroughEveryZone());
  RunUntil([&] { return !Drawing().isDrawingNow; }, 1000);

  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Game().allDetailsWereConnected);
  EXPECT_TRUE(Game().allBallsSpawned);
  for (bool connected : Game().objectsConnections) EXPECT_TRUE(connected);
  EXPECT_EQ(engine.scene().Find("Hint"), nullptr) << "the drawing hint is put away";
  EXPECT_GT(Drawing().inkSpent, 0);
  EXPECT_LT(Drawing().inkSpent, Game().availableBallsCount);
  EXPECT_EQ(ActiveBalls(), Drawing().inkSpent);

  tovarn::EventManager::Instance()->StartGame();
  const float ballSize = Drawing()._ballsPool->BallSize();
  const auto& balls = Player().ballsComponents;
  int pairs = 0;
  for (size_t i = 0; i < balls.size(); ++i)
    for (size_t j = i + 1; j < balls.size(); ++j) {
      const float distance = glm::distance(balls[i]->transform().position(), balls[j]->transform().position());
      if (distance > 0.46f * ballSize) continue;
      ++pairs;
      const platform::Ref<PlaneElementComponent> other(balls[j].Get());
      EXPECT_TRUE(balls[i]->contactingElementsDictionary.contains(other)) << "balls " << i << " and " << j;
    }
  EXPECT_GE(pairs, static_cast<int>(balls.size()) - 1);

  // The blueprint's parts hold on to the drawing, and the seat holds the character.
  for (const auto& part : Player().spawningObjectComponents) {
    const bool holdsABall = std::any_of(part->contactingElementsList.begin(), part->contactingElementsList.end(),
                                        [](const auto& element) { return element.template As<BallComponent>(); });
    EXPECT_TRUE(holdsABall) << part->gameObject().name;
  }
  const platform::Ref<PlaneElementComponent> seat(Player().spawningObjectComponents.front().Get());
  EXPECT_TRUE(Player().characterComponent->contactingElementsDictionary.contains(seat));
}

// The finger that held the last fight or tapped the last button, lifted and put down again
// between two frames: the press after the release starts the stroke.
TEST_F(DrawingE2ETest, AReleaseAndAPressInOneFrameStartAStroke) {
  ASSERT_TRUE(Ready());
  Stroke(ThroughEveryZone(), 14, true);
  RunUntil([&] { return !Drawing().isDrawingNow; }, 1000);
  EXPECT_TRUE(Game().allDetailsWereConnected);
  EXPECT_GT(ActiveBalls(), 0);
  EXPECT_EQ(ActiveBalls(), Drawing().inkSpent);
}

TEST_F(DrawingE2ETest, StrokeThatReachesTheLastZoneWithTheLastInkFinishesWithoutARestart) {
  ASSERT_TRUE(Ready());
  const platform::Ref<PlaneComponent> level = Game().playerPlane;
  auto points = ThroughEveryZone();
  const glm::vec2 lastZone = points.front();
  Stroke(std::vector<glm::vec2>(points.begin() + 1, points.end()));
  RunUntil([&] { return !Drawing().isDrawingNow; }, 1000);
  ASSERT_FALSE(Game().objectsConnections[0]);

  // Only a few balls of ink are left; the next stroke starts in the last zone and spends them.
  Game().availableBallsCount = Drawing().inkSpent + 3;
  int finished = 0, inkOver = 0;
  tovarn::EventManager::Instance()->OnAllDetailsConnected.Add([&] { ++finished; });
  tovarn::EventManager::Instance()->OnInkOver.Add([&] { ++inkOver; });
  Stroke({lastZone, lastZone + glm::vec2(250, 0)});
  RunUntil([&] { return !Drawing().isDrawingNow; }, 1000);
  EXPECT_EQ(inkOver, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Game().allDetailsWereConnected);
  EXPECT_TRUE(Game().allBallsSpawned);

  engine.Ticks(200);  // longer than any dismantling
  EXPECT_TRUE(level);
  EXPECT_EQ(ActiveBalls(), Drawing().inkSpent);
}

TEST_F(DrawingE2ETest, SpendingTheInkWithoutReachingAZoneDismantlesAndReloads) {
  ASSERT_TRUE(Ready());
  const platform::Ref<PlaneComponent> firstLevel = Game().playerPlane;
  // Back and forth along the bottom of the screen, well below every zone.
  std::vector<glm::vec2> zigzag;
  for (int row = 0; row < 8; ++row) {
    const float y = 60 + row * 14.0f;
    zigzag.push_back({row % 2 ? 980.0f : 100.0f, y});
    zigzag.push_back({row % 2 ? 100.0f : 980.0f, y});
  }
  int inkOver = 0;
  tovarn::EventManager::Instance()->OnInkOver.Add([&] { ++inkOver; });
  // A quick finger: the ink runs out before the end, and the release comes while the balls
  // are being placed, which must not charge the stroke again.
  Stroke(zigzag, 40);
  EXPECT_EQ(inkOver, 1);
  // The out-of-ink panel shows alone: the hint and the spent bar's label are put away.
  EXPECT_EQ(engine.scene().Find("Hint"), nullptr);
  EXPECT_EQ(engine.scene().Find("InkLabel"), nullptr);
  for (bool connected : Game().objectsConnections) EXPECT_FALSE(connected);

  // The stroke's balls are all placed, beyond the budget, before anything is taken apart.
  EXPECT_TRUE(Drawing().isDrawingNow);
  RunUntil([&] { return !Drawing().isDrawingNow; }, 1000);
  const int drawn = ActiveBalls();
  EXPECT_GE(Drawing().inkSpent, Game().availableBallsCount);
  EXPECT_EQ(drawn, Drawing().inkSpent);

  // The dismantling takes its 1.5 s, then the level loads again.
  engine.Ticks(40);
  EXPECT_TRUE(firstLevel);
  EXPECT_LT(ActiveBalls(), drawn);
  RunUntil([&] { return !firstLevel && Ready(); }, 400);
  ASSERT_FALSE(firstLevel);
  ASSERT_TRUE(Ready());
  EXPECT_EQ(ActiveBalls(), 0);
  EXPECT_FALSE(Game().allDetailsWereConnected);
}

// A fast finger: pressed on the seat's ring and out of it within one frame, then through every
// other ring, released while still moving into the last one.
TEST_F(DrawingE2ETest, ScriptReleasedMidMoveTicksOnlyZonesItsBallsReachAndChargesThem) {
  ASSERT_TRUE(Ready());
  const auto loaded = platform::LoadPointerScript(std::filesystem::path(VENDALOO_ASSETS_DIR).parent_path() /
                                                  "tests/e2e/DrawingReleaseMidMove.json");
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  engine.Module<platform::InputModule>().Play(loaded.script);
  engine.Ticks(static_cast<int>(loaded.script.events.back().frame) + 2, kFrame);
  RunUntil([&] { return !Drawing().isDrawingNow; }, 1000);

  EXPECT_EQ(ActiveBalls(), Drawing().inkSpent) << "the ink spent is the balls placed";
  EXPECT_EQ(Game().inkWillPaint, Drawing().inkSpent);
  const float ballSize = Drawing()._ballsPool->BallSize();
  const auto& zones = Player().spawningObjectComponents;
  for (size_t i = 0; i < zones.size(); ++i) {
    EXPECT_TRUE(Game().objectsConnections[i]) << zones[i]->gameObject().name;
    const glm::vec3 half = (glm::vec3(ballSize) + zones[i]->zoneToCheckConnections) * 0.5f;
    const bool holdsABall = std::any_of(Player().ballsComponents.begin(), Player().ballsComponents.end(), [&](auto& b) {
      if (!b) return false;
      const glm::vec3 offset = glm::abs(b->transform().position() - zones[i]->ZoneCentre());
      return offset.x < half.x && offset.y < half.y;
    });
    EXPECT_TRUE(holdsABall) << "no tick without a ball: " << zones[i]->gameObject().name;
  }
  EXPECT_TRUE(Game().allDetailsWereConnected);
}

// A stored choice of a blueprint this build has no template for starts the game on "Default";
// the record stays as stored until the player picks another.
TEST_F(DrawingE2ETest, StoredBlueprintWithoutATemplateFallsBackToDefaultAndStaysStored) {
  const std::string stored = R"({"unlockedBluePrints":["Default","Submarine"],"selectedBluePrint":"Submarine"})";
  platform::Prefs::SetString("bluePrintDataKey", stored);
  StartLevel();
  ASSERT_TRUE(Ready());
  EXPECT_EQ(Game().BluePrintData->selectedBluePrint, "Default");
  EXPECT_FALSE(Player().spawningObjectComponents.empty());
  engine.Ticks(20);
  EXPECT_EQ(platform::Prefs::GetString("bluePrintDataKey"), stored);
}

// Each blueprint, chosen as the stored record says, can be finished with one level's ink, and
// its parts end up holding the drawing.
class DrawingEveryBlueprintTest : public DrawingE2ETest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DrawingEveryBlueprintTest, StrokeThroughItsZonesFinishesWithinTheInk) {
  const std::string theme = GetParam();
  platform::Prefs::SetString("bluePrintDataKey", R"({"unlockedBluePrints":["Default",")" + theme +
                                                     R"("],"selectedBluePrint":")" + theme + "\"}");
  StartLevel();
  ASSERT_TRUE(Ready());
  ASSERT_EQ(Game().BluePrintData->selectedBluePrint, theme);
  Stroke(ThroughEveryZone());
  RunUntil([&] { return !Drawing().isDrawingNow; }, 1000);
  EXPECT_TRUE(Game().allDetailsWereConnected);
  EXPECT_LT(Drawing().inkSpent, Game().availableBallsCount);

  tovarn::EventManager::Instance()->StartGame();
  for (const auto& part : Player().spawningObjectComponents)
    EXPECT_FALSE(part->contactingElementsList.empty()) << part->gameObject().name;
  EXPECT_FALSE(Player().characterComponent->contactingElementsList.empty());
}

INSTANTIATE_TEST_SUITE_P(Themes, DrawingEveryBlueprintTest, ::testing::Values("Default", "Pirate", "War", "Ufo"));

}  // namespace
}  // namespace vendaloo
