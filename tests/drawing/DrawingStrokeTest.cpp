// The drawing system on its own: a camera looking at a drawing plane, a ball pool, one zone,
// and the pointer fed frame by frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "DrawingFixture.h"
#include "drawing/BallsPool.h"
#include "drawing/DrawingSystem.h"
#include "drawing/FinishDrawingSystem.h"
#include "model/BallComponent.h"
#include "model/PlaneComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/EventTrigger.h"
#include "scene/BallTemplate.h"
#include "scene/Layers.h"

namespace vendaloo {
namespace {

constexpr int kPlaneLayer = 10;

// Calls the system's physics step as its state would.
class FixedStepDriver : public platform::Component {
 public:
  DrawingSystem* system = nullptr;
  void FixedUpdate() override { system->OnFixedUpdate(); }
};

class DrawingStrokeTest : public testing::DrawingTest {
 protected:
  DrawingStrokeTest() {
    SetUpLayers();
    platform::GameObject& cameraObject = platform::CreateGameObject("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<platform::Camera>();
    auto& rig = cameraObject.AddComponent<platform::MultiTargetCamera>();

    platform::GameObject& plane = platform::CreateGameObject("DrawingPlane");
    plane.SetLayer(kPlaneLayer);
    auto& collider = plane.AddComponent<platform::BoxCollider>();
    collider.SetSize({40, 40, 0.02f});
    collider.SetIsTrigger(true);  // it only catches the touch ray
    game->PlaneToDrawing = plane.transform();

    game->playerPlane = platform::CreateGameObject("PlayerPlane").AddComponent<PlaneComponent>();
    platform::GameObject& zoneObject = platform::CreateGameObject("Zone");
    zoneObject.transform().SetPosition({1, 0, 0});
    auto& zone = zoneObject.AddComponent<SpawningObjectComponent>();
    zone.pointToCheckConnections = zoneObject.transform();
    zone.zoneToCheckConnections = {0.2f, 0.2f, 1};
    game->playerPlane->spawningObjectComponents = {zone};
    game->objectsConnections = {false};
    game->availableBallsCount = 1000;

    pool = &platform::CreateGameObject("BallsPool").AddComponent<BallsPool>();
    pool->SetPrefab(RegisterBallTemplate());
    tovarn::InjectionsInstaller::Inject({pool}, {player.get(), config.get(), game.get()});

    screen->eventTrigger = platform::CreateGameObject("Surface").AddComponent<platform::EventTrigger>();
    platform::GameObject& marker = platform::CreateGameObject("StrokeMarker");
    auto& trail = marker.AddComponent<platform::TrailRenderer>();
    trail.time = 100000;
    trail.minVertexDistance = 0.03f;

    drawing = &AddSystem<DrawingSystem>();
    drawing->line = trail;
    drawing->testConnectionBall = marker.transform();
    drawing->layerMask = platform::LayerTable::Bit(kPlaneLayer);
    drawing->_ballsPool = pool;
    drawing->_mainCamera = rig;
    finish = &AddSystem<FinishDrawingSystem>();
    driver = &platform::CreateGameObject("Driver").AddComponent<FixedStepDriver>();
    driver->system = drawing;
    Frames(1);
    drawing->OnInit();
    finish->OnInit();
    events->OnStartSpawningBalls.Add([this] { ++placingRuns; });
    events->OnSpawnBall.Add([this] { ++ballsPlaced; });
  }

  glm::vec2 OnScreen(glm::vec3 world) const {
    const glm::vec3 point = camera->WorldToScreenPoint(world);
    return {point.x, point.y};
  }

  // The pointer is over `world` this frame and the touch surface hears a drag there.
  void DragAt(glm::vec3 world) {
    platform::Input::FeedPointerMove(OnScreen(world));
    Frames(1);
    drawing->OnMouse();
  }

  void DragAlong(glm::vec3 from, glm::vec3 to, int steps) {
    for (int i = 0; i <= steps; ++i) DragAt(glm::mix(from, to, static_cast<float>(i) / steps));
    Frames(2);  // the last points reach the marker and the trail
  }

  bool BallInZone() const {
    const SpawningObjectComponent& zone = *game->playerPlane->spawningObjectComponents[0];
    const glm::vec3 half = (glm::vec3(pool->BallSize()) + zone.zoneToCheckConnections) * 0.5f;
    for (const auto& ball : game->playerPlane->ballsComponents) {
      if (!ball) continue;
      const glm::vec3 offset = glm::abs(ball->transform().position() - zone.ZoneCentre());
      if (offset.x < half.x && offset.y < half.y) return true;
    }
    return false;
  }

  int ActiveBalls() const {
    const auto& balls = game->playerPlane->ballsComponents;
    return static_cast<int>(std::count_if(balls.begin(), balls.end(), [](const auto& ball) { return bool(ball); }));
  }

  platform::Camera* camera = nullptr;
  BallsPool* pool = nullptr;
  DrawingSystem* drawing = nullptr;
  FinishDrawingSystem* finish = nullptr;
  FixedStepDriver* driver = nullptr;
  int placingRuns = 0;
  int ballsPlaced = 0;
};

TEST_F(DrawingStrokeTest, RepeatedTouchPointsOfOneGridCellAreQueuedOnce) {
  driver->SetEnabled(false);  // keep the queue as the drags fill it
  DragAt({-1.0f, -1.0f, 0});
  DragAt({-1.002f, -1.003f, 0});  // same 0.01 cell
  drawing->OnMouse();             // a finger resting on the spot
  ASSERT_EQ(drawing->positionsToAdd.size(), 1u);
  const glm::vec3 queued = drawing->positionsToAdd.front();
  EXPECT_NEAR(queued.x, -1.0f, 0.006f);  // within a screen pixel of the touch
  EXPECT_EQ(queued.z, 0.0f);
  DragAt({-1.05f, -1.0f, 0});
  EXPECT_EQ(drawing->positionsToAdd.size(), 2u);
  driver->SetEnabled(true);
  Frames(1);
  EXPECT_TRUE(drawing->positionsToAdd.empty());
  // A cell visited once in the level never yields a point again, whichever stroke comes back.
  DragAt({-1.0f, -1.0f, 0});
  EXPECT_TRUE(drawing->positionsToAdd.empty());
}

TEST_F(DrawingStrokeTest, TouchesThatMissThePlaneOrHitSomethingElseFirstAreDropped) {
  platform::GameObject& blocker = platform::CreateGameObject("Blocker");
  blocker.SetLayer(kPlaneLayer);
  blocker.transform().SetPosition({2, 2, -1});
  blocker.AddComponent<platform::BoxCollider>();
  DragAt({2, 2, 0});
  EXPECT_TRUE(drawing->positionsToAdd.empty());
  game->PlaneToDrawing.Reset();
  DragAt({-2, -2, 0});
  EXPECT_TRUE(drawing->positionsToAdd.empty());
}

TEST_F(DrawingStrokeTest, StrokeThroughTheZoneIsChargedAndPlacedOneBallPerFrame) {
  int finished = 0;
  events->OnAllDetailsConnected.Add([&] { ++finished; });
  DragAlong({-1, 0, 0}, {2, 0, 0}, 40);
  EXPECT_TRUE(game->objectsConnections[0]);
  EXPECT_GT(game->inkWillPaint, 0);
  EXPECT_TRUE(drawing->line->enabled());

  drawing->OnMouseUp();
  const int ink = drawing->inkSpent;
  // 3 world units with balls 0.12 apart.
  EXPECT_NEAR(ink, 25, 2);
  EXPECT_EQ(game->inkWillPaint, ink);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(drawing->isDrawingNow);
  EXPECT_FALSE(game->allBallsSpawned);
  for (int frame = 1; frame <= ink; ++frame) {
    EXPECT_EQ(ActiveBalls(), frame) << "one ball a frame";
    Frames(1);
  }
  EXPECT_EQ(ActiveBalls(), ink);
  EXPECT_EQ(ballsPlaced, ink + 1);  // and once when the pool was filled
  EXPECT_FALSE(drawing->isDrawingNow);
  EXPECT_TRUE(game->allBallsSpawned);
  EXPECT_FALSE(drawing->line->enabled());
  EXPECT_EQ(drawing->line->positionCount(), 0);
  // Neighbours lie 0.4 ball sizes apart, on the plane z = 0.
  const auto& balls = game->playerPlane->ballsComponents;
  for (size_t i = 1; i < balls.size(); ++i) {
    EXPECT_NEAR(glm::distance(balls[i - 1]->transform().position(), balls[i]->transform().position()),
                0.4f * pool->BallSize(), 1e-3f);
    EXPECT_EQ(balls[i]->transform().position().z, 0.0f);
  }
}

TEST_F(DrawingStrokeTest, ReleaseWhileBallsArePlacedNeitherChargesAgainNorPlacesTwice) {
  DragAlong({-2, 1, 0}, {0, 1, 0}, 30);
  drawing->OnMouseUp();
  const int ink = drawing->inkSpent;
  ASSERT_GT(ink, 3);
  Frames(2);
  drawing->OnMouseUp();  // a second release, or a tap, while the balls are still coming
  drawing->OnMouseUp();
  EXPECT_EQ(drawing->inkSpent, ink);
  EXPECT_EQ(game->inkWillPaint, ink);
  Frames(ink + 5);
  EXPECT_EQ(placingRuns, 1);
  EXPECT_EQ(ActiveBalls(), ink);
}

// The release comes in the frame of the last drag, before the physics step has drawn it: that
// last point into the zone is drawn with the stroke, and every stroke is charged what it placed.
TEST_F(DrawingStrokeTest, ReleaseMidMoveDrawsTheLastPointAndChargesWhatWasPlaced) {
  for (int i = 0; i <= 20; ++i) DragAt(glm::mix(glm::vec3(-1, 0, 0), glm::vec3(0.5f, 0, 0), i / 20.0f));
  DragAt({1, 0, 0});
  ASSERT_FALSE(drawing->positionsToAdd.empty()) << "the last drag is still queued";
  drawing->OnMouseUp();
  const int first = drawing->inkSpent;
  Frames(first + 3);
  EXPECT_EQ(ActiveBalls(), first);
  EXPECT_TRUE(game->objectsConnections[0]);
  EXPECT_TRUE(BallInZone()) << "a ticked zone holds a ball of the stroke";

  for (int i = 0; i <= 15; ++i) DragAt(glm::mix(glm::vec3(-2, 1, 0), glm::vec3(-0.5f, 1, 0), i / 15.0f));
  drawing->OnMouseUp();
  Frames(drawing->inkSpent + 3);
  EXPECT_EQ(ActiveBalls(), drawing->inkSpent) << "the second stroke pays only for its own balls";
  EXPECT_EQ(game->inkWillPaint, drawing->inkSpent);
}

// A stroke pressed inside the zone and dragged out of it at once still counts the zone.
TEST_F(DrawingStrokeTest, StrokeStartsAtThePressPoint) {
  drawing->OnBeginStroke(glm::vec3(OnScreen({1, 0, 0}), 0));
  for (int i = 0; i <= 10; ++i) DragAt(glm::mix(glm::vec3(1, -0.6f, 0), glm::vec3(1, -1.6f, 0), i / 10.0f));
  Frames(2);
  EXPECT_TRUE(game->objectsConnections[0]);
  drawing->OnMouseUp();
  Frames(drawing->inkSpent + 3);
  EXPECT_TRUE(BallInZone());
}

// The ink listeners hear each drawn point with the estimate that already includes it.
TEST_F(DrawingStrokeTest, InkEstimateIsRefreshedBeforeTheInkEvent) {
  std::vector<int> heard;
  events->OnSpawnInk.Add([&] { heard.push_back(game->inkWillPaint); });
  DragAlong({-2, -1, 0}, {0, -1, 0}, 20);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), game->inkWillPaint);
  EXPECT_GT(heard.back(), 10);
}

TEST_F(DrawingStrokeTest, TapWithoutASegmentPlacesNothing) {
  DragAt({-2, -2, 0});
  Frames(2);
  drawing->OnMouseUp();
  Frames(3);
  EXPECT_EQ(drawing->inkSpent, 0);
  EXPECT_EQ(placingRuns, 0);
  EXPECT_EQ(ActiveBalls(), 0);
  EXPECT_FALSE(drawing->line->enabled());
}

TEST_F(DrawingStrokeTest, AfterTheInkIsOverTheNextDragEndsTheStrokeAndNothingMoreIsPlaced) {
  DragAlong({-2, -1, 0}, {0, -1, 0}, 30);
  events->OnInkOver.Invoke();
  EXPECT_FALSE(drawing->canDraw);
  drawing->OnMouse();  // the next drag event
  const int ink = drawing->inkSpent;
  EXPECT_GT(ink, 0);
  EXPECT_TRUE(drawing->isDrawingNow);
  Frames(ink + 3);
  EXPECT_EQ(ActiveBalls(), ink);
  // Later drags and the release only end empty strokes.
  DragAlong({-2, 1.5f, 0}, {0, 1.5f, 0}, 10);
  drawing->OnMouseUp();
  Frames(5);
  EXPECT_EQ(drawing->inkSpent, ink);
  EXPECT_EQ(ActiveBalls(), ink);
  EXPECT_EQ(placingRuns, 1);
}

}  // namespace
}  // namespace vendaloo
