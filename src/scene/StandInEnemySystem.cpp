/*
 * Places one motionless enemy in the arena: a root with a PlaneComponent, a bar of balls, and
 * mount points for guns and a chainsaw. OnInit builds it piece by piece and adds the plane to the
 * game's enemies last, when it is complete. Both `ballPrefab` and `game` must be set before.
 */
#include "scene/StandInEnemySystem.h"

#include <stdexcept>

#include "details/SpawningPointsComponent.h"
#include "framework/records/GameData.h"
#include "model/ArenaLayout.h"
#include "model/BallComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "scene/BallTemplate.h"
#include "scene/Layers.h"

namespace vendaloo {

namespace {

constexpr int kEnemyIndex = 1;
// A short upright bar with a foot toward the player, in ball sizes.
constexpr glm::vec2 kBallCells[] = {{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}, {-1, -2}, {-1, 2}};
// Less than 1, so neighbouring balls sit closer than a ball size; the top cell lies at 2 * 0.8 =
// 1.6 ball sizes.
constexpr float kCellStep = 0.8f;
// The mount points face the player (toward -x); the details turn there themselves.
constexpr glm::vec3 kGunPoints[] = {{-1.1f, 0.48f, 0}, {-1.1f, -0.48f, 0}};
constexpr glm::vec3 kChainsawPoint{-0.75f, 0, 0};

platform::Transform& Point(const char* name, platform::Transform& root, glm::vec3 at) {
  platform::GameObject& point = platform::CreateGameObject(name, &root);
  point.transform().SetLocalPosition(at);
  return point.transform();
}

}  // namespace

void StandInEnemySystem::OnInit() {
  if (!ballPrefab) throw std::logic_error("StandInEnemySystem has no ball template");
  platform::GameObject& root = platform::CreateGameObject("StandInEnemy");
  root.transform().SetPosition(kSpawnEnemyPoint);
  auto& plane = root.AddComponent<PlaneComponent>();
  plane.planeIndex = kEnemyIndex;
  for (glm::vec2 cell : kBallCells) {
    platform::GameObject& ball = platform::Instantiate(*ballPrefab, &root.transform());
    ball.SetLayer(kEnemyBallLayer);
    ball.transform().SetLocalPosition(glm::vec3(cell * kCellStep * kBallSize, 0));
    // Kinematic bodies ignore forces and gravity, so the bar keeps its shape.
    if (auto* body = ball.GetComponent<platform::Rigidbody>()) body->SetIsKinematic(true);
    if (auto* component = ball.GetComponent<BallComponent>()) {
      component->SetPlaneIndex(kEnemyIndex);
      plane.ballsComponents.emplace_back(component);
    }
  }
  auto& points = root.AddComponent<SpawningPointsComponent>();
  // The list's size before the insertion picks the position, 0 and then 1, so names and kGunPoints
  // must match in number.
  for (const char* name : {"GunPoint", "GunPoint2"})
    points.spawnGunPoints.emplace_back(Point(name, root.transform(), kGunPoints[points.spawnGunPoints.size()]));
  points.spawnChanisawPoints.emplace_back(Point("ChainsawPoint", root.transform(), kChainsawPoint));
  game->enemiesPlanes.emplace_back(plane);
}

}  // namespace vendaloo
