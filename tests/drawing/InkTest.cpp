#include <gtest/gtest.h>

#include <vector>

#include "drawing/RestartGameIfInkSpentSystem.h"
#include "drawing/ShowUsedBallsSystem.h"
#include "framework/events/EventManager.h"
#include "framework/events/GameSignals.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/BallComponent.h"
#include "model/ItemComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/Prefab.h"
#include "platform/SceneManager.h"
#include "platform/Signals.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Slider.h"
#include "scene/BallTemplate.h"
#include "scene/Layers.h"

using namespace platform;
using namespace vendaloo;

namespace {

constexpr int kInkBudget = 100;

class InkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::RegisterScene(0, [this](Scene&) { ++reloads; });
    tovarn::Bootstrap::OnSaveEvent.Add([this] { OnRestart(); });
    SetUpLayers();
    events = &CreateGameObject("EventManager").AddComponent<tovarn::EventManager>();
    config.properties.inkBallsCount = kInkBudget;
    plane = &CreateGameObject("PlayerPlane").AddComponent<PlaneComponent>();
    game.playerPlane = plane;
    game.objectsConnections = {true, false};

    GameObject& screenObject = CreateGameObject("DrawingUIScreen");
    screen = &screenObject.AddComponent<tovarn::DrawingUIScreen>();
    screen->type = tovarn::EGamestate::Drawing;
    screen->_ballCountSlider = CreateGameObject("BallCountSlider", &screenObject.transform()).AddComponent<Slider>();
    screen->inkLeftSlider = CreateGameObject("InkLeftSlider", &screenObject.transform()).AddComponent<Slider>();
    GameObject& bar = CreateGameObject("InkLeftBar", &screenObject.transform());
    shakeChild = &CreateGameObject("Shake", &bar.transform());
    shakeChild->SetActive(false);
    screen->inkLeftBarAniamtor = bar.AddComponent<Animator>();
    bar.SetActive(false);
    CreateGameObject("UIManager").AddComponent<tovarn::UIManager>();

    bar_ = &CreateGameObject("ShowUsedBallsSystem").AddComponent<ShowUsedBallsSystem>();
    restart = &CreateGameObject("RestartGameIfInkSpentSystem").AddComponent<RestartGameIfInkSpentSystem>();
    engine.Tick(0.02f);  // the systems find their screen
    const std::vector<Object*> injections = {&game, &config};
    tovarn::InjectionFields fields(injections);
    for (tovarn::GameSystem* system : std::vector<tovarn::GameSystem*>{bar_, restart})
      system->RegisterInjections(fields);
    bar_->OnInit();
    restart->OnInit();
    // A restart that comes when it should not reloads the scene: the fixture's objects outlive
    // it, so the test reports the failure and goes on instead of reading freed objects.
    for (Component* root : std::vector<Component*>{events, plane, screen, bar_, restart})
      DontDestroyOnLoad(root->gameObject());
    DontDestroyOnLoad(*Engine::Current().scene().Find("UIManager"));
  }
  void TearDown() override { tovarn::ResetRunStatics(); }

  void Draw(int inkWillPaint) {
    game.inkWillPaint = inkWillPaint;
    events->OnSpawnInk.Invoke();
  }

  void AddDrawing(int balls, int details) {
    const Prefab& ballTemplate = RegisterBallTemplate();
    for (int i = 0; i < balls; ++i) {
      GameObject& ball = Instantiate(ballTemplate, &plane->transform(), glm::vec3(0.1f * i, 0, 0));
      plane->ballsComponents.push_back(ball.GetComponent<BallComponent>());
    }
    // Under the fighter's root rather than a ball, so that only the dismantling could take it.
    for (int i = 0; i < details; ++i) {
      GameObject& detail = CreateGameObject("Detail" + std::to_string(i), &plane->transform());
      plane->itemsComponents.push_back(detail.AddComponent<ItemComponent>());
    }
  }

  void OnRestart() {
    ++restarts;
    sliderAtRestart = screen->inkLeftSlider->value();
    ballsAtRestart = 0;
    for (const auto& ball : plane->ballsComponents) ballsAtRestart += ball ? 1 : 0;
    firstDetailAtRestart = !plane->itemsComponents.empty() && plane->itemsComponents[0];
  }

  void RunSeconds(float seconds) { engine.Ticks(static_cast<int>(seconds * 50)); }

  Engine engine;
  tovarn::GameConfig config;
  tovarn::GameData game;
  tovarn::EventManager* events = nullptr;
  PlaneComponent* plane = nullptr;
  tovarn::DrawingUIScreen* screen = nullptr;
  GameObject* shakeChild = nullptr;
  ShowUsedBallsSystem* bar_ = nullptr;
  RestartGameIfInkSpentSystem* restart = nullptr;
  int reloads = 0;
  int restarts = 0;
  float sliderAtRestart = -1;
  int ballsAtRestart = -1;
  bool firstDetailAtRestart = false;
};

TEST_F(InkTest, BudgetIsSetWithTheLevelSoTheFirstStrokeSeesIt) {
  EXPECT_EQ(game.availableBallsCount, kInkBudget);
  EXPECT_EQ(screen->BallCountSlider()->value(), 1);
  int inkOver = 0;
  events->OnInkOver.Add([&] { ++inkOver; });
  Draw(0);
  EXPECT_EQ(inkOver, 0);
  EXPECT_TRUE(screen->BallCountSlider()->gameObject().activeSelf());
}

// The level's own budget replaces whatever an earlier level or writer left; a later writer wins.
TEST_F(InkTest, EachLevelSetUpWritesItsBudgetAndLaterWritersWin) {
  game.availableBallsCount = 7;
  bar_->OnInit();
  EXPECT_EQ(game.availableBallsCount, kInkBudget);
  game.availableBallsCount = 1000000;  // a cheat's unlimited ink, set after the level
  int inkOver = 0;
  events->OnInkOver.Add([&] { ++inkOver; });
  Draw(kInkBudget + 50);
  EXPECT_EQ(inkOver, 0);
}

TEST_F(InkTest, BarFallsWithTheInkAndDeclaresItOverOnce) {
  int inkOver = 0;
  events->OnInkOver.Add([&] { ++inkOver; });
  Draw(25);
  EXPECT_FLOAT_EQ(screen->BallCountSlider()->value(), 0.75f);
  EXPECT_EQ(inkOver, 0);
  Draw(100);
  EXPECT_EQ(inkOver, 1);
  EXPECT_FALSE(screen->BallCountSlider()->gameObject().activeSelf());
  Draw(120);
  EXPECT_EQ(inkOver, 1);
}

TEST_F(InkTest, DismantlingKeepsTheFirstDetailPacesTheRestAndRestarts) {
  AddDrawing(40, 1);
  events->StartSpawningBalls();  // the last stroke's balls are still being placed
  Draw(kInkBudget);
  RunSeconds(1);
  EXPECT_TRUE(shakeChild->activeInHierarchy());
  EXPECT_TRUE(screen->inkLeftBarAniamtor->GetBool("IfShake"));
  EXPECT_TRUE(plane->ballsComponents[39]);  // nothing is taken while placing goes on

  events->StopSpawningBalls();
  RunSeconds(1);
  EXPECT_EQ(restarts, 0);  // spread over 1.5 s
  RunSeconds(1);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(ballsAtRestart, 0);
  EXPECT_TRUE(firstDetailAtRestart);
  EXPECT_FLOAT_EQ(sliderAtRestart, 40.0f / 41.0f);
  engine.Tick(0.02f);
  EXPECT_EQ(reloads, 1);
}

TEST_F(InkTest, FullyConnectedFighterNeverRestarts) {
  AddDrawing(10, 0);
  events->AllDetailConnected();
  events->InkOver();
  RunSeconds(3);
  EXPECT_EQ(restarts, 0);
  EXPECT_FALSE(screen->inkLeftBarAniamtor->GetBool("IfShake"));
  EXPECT_TRUE(plane->ballsComponents[0]);
}

// A blueprint swap on a finished drawing clears its completion: running out of ink restarts
// again, whether the ink runs out after the swap or had run out before it.
class InkSwapTest : public InkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InkSwapTest, BlueprintSwapOnAFinishedDrawingRearmsTheInkOutCheck) {
  const bool inkOutFirst = GetParam();
  AddDrawing(10, 0);
  game.objectsConnections = {true, true};
  events->AllDetailConnected();
  if (inkOutFirst) {
    events->InkOver();
    RunSeconds(1);
    ASSERT_EQ(restarts, 0);
  }
  game.objectsConnections = {false, false};  // the new blueprint's zones
  SignalHub::Get<tovarn::SelectBluePrintSignal>().Dispatch("Pirate");
  if (!inkOutFirst) events->InkOver();
  RunSeconds(3);
  EXPECT_EQ(restarts, 1);
}

INSTANTIATE_TEST_SUITE_P(InkOut, InkSwapTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "BeforeTheSwap" : "AfterTheSwap"; });

// The stroke that spends the last ink also reaches the last zone, whether the bar heard that
// ink event before the connection check or a later point of the same physics step got there.
TEST_F(InkTest, StrokeThatSpendsTheInkAndReachesTheLastZoneDoesNotRestart) {
  AddDrawing(10, 0);
  game.objectsConnections = {true, true};
  Draw(kInkBudget);
  RunSeconds(3);
  EXPECT_EQ(restarts, 0);
  EXPECT_TRUE(plane->ballsComponents[0]);
}

TEST_F(InkTest, ZoneReachedRightAfterTheInkRanOutStillCounts) {
  AddDrawing(10, 0);
  Draw(kInkBudget);
  game.objectsConnections = {true, true};
  RunSeconds(3);
  EXPECT_EQ(restarts, 0);
}

}  // namespace
