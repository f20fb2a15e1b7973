/*
 * Passes each stroke through a queue, a trail and a placing routine. Drag events fill the queue,
 * the physics step or the release empties it into the trail, and the release converts the trail
 * into ball positions. Two flags gate this: canDraw stops drawing once the ink is over, and
 * isDrawingNow turns away touches and releases while balls are being placed. The trail feeds both
 * the running ink estimate and the final placement, so it is cleared only after a stroke's last
 * ball is placed, or at once if there are none.
 */
#include "drawing/DrawingSystem.h"

#include <algorithm>

#include "drawing/BallsPool.h"
#include "drawing/StrokeGeometry.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/screens/DrawingUIScreen.h"
#include "model/PlaneComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"

namespace vendaloo {

namespace {

tovarn::EventManager& Events() { return *tovarn::EventManager::Instance(); }

}  // namespace

void DrawingSystem::OnInit() {
  game->BallradiusMultForDensity = ballRadiusMultiForDensity;
  AddTriggers();
  ResetLine();
  canDraw = true;
  // The listener only lowers the flag. The stroke in progress is finished by the next drag event
  // or by the release.
  Events().OnInkOver.Add(*this, [this] { ProhibitDraw(); });
}

void DrawingSystem::AddTriggers() {
  platform::EventTrigger& trigger = *screen->eventTrigger;
  // A quick stroke is past the drag threshold before its first drag event: it starts where it was pressed.
  trigger.AddListener(platform::EventTriggerType::BeginDrag, *this,
                      [this](platform::PointerEventData& data) { OnBeginStroke(glm::vec3(data.pressPosition, 0)); });
  trigger.AddListener(platform::EventTriggerType::Drag, *this, [this](platform::PointerEventData&) { OnMouse(); });
  trigger.AddListener(platform::EventTriggerType::PointerUp, *this,
                      [this](platform::PointerEventData&) { OnMouseUp(); });
}

void DrawingSystem::OnBeginStroke(const glm::vec3& pressPosition) {
  if (isDrawingNow || !canDraw) return;
  QueueTouch(pressPosition);
}

void DrawingSystem::OnMouse() {
  if (isDrawingNow) return;
  HideMenuEntries();
  if (!canDraw) {
    // With the ink over, the drag itself ends the stroke, so its balls appear without waiting for
    // the pointer to lift. Once they are placed the trail is empty, and further calls place
    // nothing.
    OnMouseUp();
    return;
  }
  QueueTouch(platform::Input::mousePosition());
}

void DrawingSystem::QueueTouch(const glm::vec3& screenPoint) {
  glm::vec3 point;
  if (!TryHitDrawingPlane(screenPoint, point)) return;
  // The insert fails for a grid cell already visited, and the point is dropped. The set is not
  // emptied between strokes, so cells of earlier strokes count too.
  if (!_hashSetBallsPositions.insert(GridKey(point, gridScale)).second) return;
  // Dropping the depth keeps every queued point at z = 0, so lengths and spacing are measured in
  // that plane.
  positionsToAdd.push({point.x, point.y, 0.0f});
}

void DrawingSystem::HideMenuEntries() {
  for (const auto& button : {screen->ShopButton(), screen->SelectBluePrintButton(), screen->DailyMissionsButton()})
    if (button) button->gameObject().SetActive(false);
  if (screen->levelProgressPanel) screen->levelProgressPanel->gameObject().SetActive(false);
}

bool DrawingSystem::TryHitDrawingPlane(const glm::vec3& screenPoint, glm::vec3& point) const {
  auto* camera = _mainCamera->GetComponent<platform::Camera>();
  platform::RaycastHit hit;
  const platform::Ray ray = camera->ScreenPointToRay(screenPoint);
  if (!platform::Physics::Raycast(ray, hit, platform::Physics::kInfinity, layerMask)) return false;
  // Another collider reported by the ray rejects the touch, even if the drawing plane lies behind
  // it.
  if (!game->PlaneToDrawing || hit.transform != game->PlaneToDrawing.Get()) return false;
  point = hit.point;
  return true;
}

void DrawingSystem::OnFixedUpdate() {
  if (!canDraw) {
    line->emitting = false;
    // The trail is hidden but not cleared, because OnMouseUp still has to read its points.
    line->SetEnabled(false);
    return;
  }
  if (!line->enabled() && !positionsToAdd.empty()) {
    // The marker jumps to the stroke's start before emission is switched on; otherwise the trail
    // could draw a piece from where the marker last stood.
    testConnectionBall->SetPosition(positionsToAdd.front());
    line->emitting = true;
    line->SetEnabled(true);
  }
  DrawQueuedPoints();
}

void DrawingSystem::DrawQueuedPoints() {
  while (!positionsToAdd.empty()) {
    const glm::vec3 next = positionsToAdd.front();
    positionsToAdd.pop();
    // The marker still stands on the previous point when it is read here, which gives the two ends
    // of the new piece.
    MovePointToPos(testConnectionBall->position(), next);
  }
}

void DrawingSystem::MovePointToPos(const glm::vec3& prevPoint, const glm::vec3& newPoint) {
  testConnectionBall->SetPosition(newPoint);
  // The trail holds every drawn point at once: the release measures and places exactly these.
  const int count = line->positionCount();
  // The trail may already end in this point; adding it again would only create a piece of zero
  // length.
  if (count == 0 || line->GetPosition(count - 1) != newPoint) line->AddPosition(newPoint);
  const float ballSize = BallSize();
  auto& flags = game->objectsConnections;
  const auto& zones = game->playerPlane->spawningObjectComponents;
  for (size_t i = 0; i < flags.size() && i < zones.size(); ++i) {
    // A zone once reached stays reached, so only the newest piece is tested, and only against the
    // remaining zones.
    if (flags[i] || !zones[i]) continue;
    const SpawningObjectComponent& zone = *zones[i];
    // The ball size widens the box on each axis: a ball of 0.5 and a zone of 2 test against 2.5.
    flags[i] = CheckBoxAndLineIntersection(zone.ZoneCentre(), glm::vec3(ballSize) + zone.zoneToCheckConnections,
                                           prevPoint, newPoint);
  }
  // The ink listeners judge the estimate that includes this point.
  game->inkWillPaint = inkSpent + GetBallPositionsCount(lastLinePosCnt);
  Events().OnDrawLine.Invoke();
  Events().OnSpawnInk.Invoke();
}

bool DrawingSystem::CheckBoxAndLineIntersection(const glm::vec3& zonePosition, const glm::vec3& zoneSize,
                                                const glm::vec3& prevPoint, const glm::vec3& newPoint) {
  return vendaloo::CheckBoxAndLineIntersection(zonePosition, zoneSize, prevPoint, newPoint);
}

int DrawingSystem::GetBallPositionsCount(int lastLinePosCount) {
  // Only the positions the trail added since the last call are measured.
  const int count = line->positionCount();
  // Starting at 1 skips the first point, which has no predecessor. If 3 points were measured and
  // there are now 5, i runs over 3 and 4 and adds exactly the two new pieces.
  for (int i = std::max(lastLinePosCount, 1); i < count; ++i)
    lastLineLength += glm::distance(line->GetPosition(i - 1), line->GetPosition(i));
  lastLinePosCnt = count;
  // The unit matches the spacing used for placing: a ball size of 0.5 with a density factor of 0.4
  // gives 0.2.
  return InkForLength(lastLineLength, BallSize() * ballRadiusMultiForDensity);
}

void DrawingSystem::OnMouseUp() {
  // A release while the last stroke's balls are still being placed would measure and charge
  // that stroke again and start a second placing run over the same positions.
  if (isDrawingNow) return;
  // The points of the release frame are drawn now; once the ink is over they are not drawn at all.
  if (canDraw)
    DrawQueuedPoints();
  else
    positionsToAdd = {};
  line->emitting = false;  // the trail keeps what was drawn, nothing more
  std::vector<glm::vec3> positions = CreatBallsPositions();
  // The stroke is charged the balls it places.
  inkSpent += static_cast<int>(positions.size());
  // The estimate gives way to the real charge, which leaves out places that already held a ball.
  game->inkWillPaint = inkSpent;
  SpawnBalls(std::move(positions));
  lastLineLength = 0;
  lastLinePosCnt = 0;
  Events().OnSpawnInk.Invoke();
}

void DrawingSystem::SpawnBalls(std::vector<glm::vec3> positions) {
  if (positions.empty()) {
    // No routine will run to clear the trail, so it is done here.
    ResetLine();
    return;
  }
  Events().OnSpawnInk.Invoke();
  isDrawingNow = true;
  StartRoutine(SpawningBalls(std::move(positions)));
}

std::vector<glm::vec3> DrawingSystem::CreatBallsPositions() {
  // A single point has no length, so a mere tap yields no balls.
  if (line->positionCount() <= 1) return {};
  std::vector<glm::vec3> positions =
      vendaloo::CreatBallsPositions(TrailPositions(), BallSize() * ballRadiusMultiForDensity);
  // A place that already holds a ball gets no second one.
  std::erase_if(positions, [this](const glm::vec3& position) {
    // The comparison is exact, so a position that differs even slightly from an existing ball is
    // kept.
    return std::find(_createdBallPositions.begin(), _createdBallPositions.end(), position) !=
           _createdBallPositions.end();
  });
  return positions;
}

// The positions are taken by value because the routine outlives the call that starts it; a
// reference would dangle after the first suspension.
platform::Routine DrawingSystem::SpawningBalls(std::vector<glm::vec3> ballPositions) {
  Events().StartSpawningBalls();
  const glm::quat rotation = platform::EulerToQuat(ballRotationW);
  for (const glm::vec3& position : ballPositions) {
    platform::GameObject& ball = _ballsPool->GetBall();
    ball.transform().SetPositionAndRotation({position.x, position.y, 0.0f}, rotation);
    _createdBallPositions.push_back(position);
    Events().SpawnBall();
    co_await platform::NextFrame();
  }
  isDrawingNow = false;
  ResetLine();
  // This is set before the stop event so that its listeners already see the final state.
  if (game->allDetailsWereConnected) game->allBallsSpawned = true;
  Events().StopSpawningBalls();
}

void DrawingSystem::ResetLine() {
  line->SetEnabled(false);
  line->emitting = false;
  // Clearing also removes the stored positions, so a release without a new stroke finds nothing to
  // place.
  line->Clear();
}

float DrawingSystem::BallSize() const { return _ballsPool->BallSize(); }

std::vector<glm::vec3> DrawingSystem::TrailPositions() const {
  std::vector<glm::vec3> positions(static_cast<size_t>(line->positionCount()));
  // The trail's order is kept, so neighbouring entries are the two ends of one drawn piece.
  for (int i = 0; i < line->positionCount(); ++i) positions[static_cast<size_t>(i)] = line->GetPosition(i);
  return positions;
}

}  // namespace vendaloo
