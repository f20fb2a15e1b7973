#pragma once
// DrawingSystem: turns the player's strokes into balls. Touch points on the drawing plane
// are thinned out on a fine grid and queued by the drag events, the press point first; each
// physics step moves the stroke marker through them, adds them to the trail (the drawn line),
// refreshes the ink estimate and tests the new pieces of the stroke against the connection
// zones. On release the points still queued are drawn, the trail is cut into evenly spaced
// ball positions, the stroke is charged one ink per position and the balls are placed one
// per frame.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtx/hash.hpp>
#include <queue>
#include <unordered_set>
#include <vector>

#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class MultiTargetCamera;
class TrailRenderer;
class Transform;
}  // namespace platform

namespace vendaloo {

class BallsPool;

class DrawingSystem : public tovarn::GameSystemWithScreen<tovarn::DrawingUIScreen>,
                      public tovarn::IIniting,
                      public tovarn::IFixedUpdating {
 public:
  // Scene values.
  platform::Ref<platform::TrailRenderer> line;
  platform::Ref<platform::Transform> testConnectionBall;  // the stroke marker the trail follows
  glm::vec3 ballRotationW{0.0f};
  float ballRadiusMultiForDensity = 0.4f;
  float gridScale = 100;
  std::uint32_t layerMask = 0;
  platform::Ref<BallsPool> _ballsPool;
  platform::Ref<platform::MultiTargetCamera> _mainCamera;

  bool canDraw = false;
  bool isDrawingNow = false;  // the balls of a finished stroke are being placed
  std::queue<glm::vec3> positionsToAdd;
  std::unordered_set<glm::vec3> _hashSetBallsPositions;  // grid keys visited in this level
  std::vector<glm::vec3> _createdBallPositions;
  float lastLineLength = 0;
  int lastLinePosCnt = 0;
  int inkSpent = 0;

  void OnInit() override;
  void OnFixedUpdate() override;

  void AddTriggers();
  void OnBeginStroke(const glm::vec3& pressPosition);  // screen pixels
  void OnMouse();
  void OnMouseUp();
  void MovePointToPos(const glm::vec3& prevPoint, const glm::vec3& newPoint);
  static bool CheckBoxAndLineIntersection(const glm::vec3& zonePosition, const glm::vec3& zoneSize,
                                          const glm::vec3& prevPoint, const glm::vec3& newPoint);
  int GetBallPositionsCount(int lastLinePosCount);
  void SpawnBalls(std::vector<glm::vec3> positions);
  std::vector<glm::vec3> CreatBallsPositions();
  platform::Routine SpawningBalls(std::vector<glm::vec3> ballPositions);
  void ResetLine();
  void ProhibitDraw() { canDraw = false; }
  void AllowDraw() { canDraw = true; }

 private:
  float BallSize() const;
  std::vector<glm::vec3> TrailPositions() const;
  void HideMenuEntries();
  void QueueTouch(const glm::vec3& screenPoint);
  void DrawQueuedPoints();
  bool TryHitDrawingPlane(const glm::vec3& screenPoint, glm::vec3& point) const;
};

}  // namespace vendaloo
