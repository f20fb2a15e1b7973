/*
 * Plays one jointed fight scene twice and compares the final poses byte by byte, with joint
 * welding on and then off. RunScene builds a fresh engine on each call and returns seven floats
 * per ball in creation order, so two results can be compared as plain memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "PhysicsScene.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {

// Two jointed chains thrown at each other over a ground, with a trigger and a mid-fight split.
std::vector<float> RunScene(bool weld) {
  Engine engine;
  engine.Module<PhysicsWorld>().SetWeldsJoints(weld);
  MakeGround();
  GameObject& zone = CreateGameObject("zone");
  zone.transform().SetPosition({0, 1, 0});
  zone.AddComponent<BoxCollider>().SetIsTrigger(true);
  std::vector<GameObject*> balls;
  for (int side = 0; side < 2; ++side) {
    GameObject* previous = nullptr;
    for (int i = 0; i < 12; ++i) {
      const float t = static_cast<float>(i) * 0.3f;
      const glm::vec3 at(side ? 3 + std::sin(t) : -3 - std::sin(t), 1 + t, 0);
      GameObject& ball = MakeBall(at, 0.5f);
      BodyOf(ball).SetVelocity({side ? -3.0f : 3.0f, 0, 0});
      // The first ball of a side has no predecessor, which keeps the two chains separate.
      if (previous) {
        ball.AddComponent<FixedJoint>().SetConnectedBody(&BodyOf(*previous));
        previous->AddComponent<FixedJoint>().SetConnectedBody(&BodyOf(ball));
      }
      previous = &ball;
      balls.push_back(&ball);
    }
  }
  engine.Ticks(60);
  // Balls 5 and 6 are neighbours in the first chain. Only their link loses both joints: 4-5 and
  // 6-7 survive through the joints held by balls 4 and 7.
  for (FixedJoint* joint : balls[5]->GetComponents<FixedJoint>()) Destroy(joint);
  for (FixedJoint* joint : balls[6]->GetComponents<FixedJoint>()) Destroy(joint);
  engine.Ticks(60);
  std::vector<float> poses;
  for (GameObject* ball : balls) {
    const glm::vec3 p = ball->transform().position();
    const glm::quat q = ball->transform().rotation();
    poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return poses;
}

TEST(DeterminismTest, TwoRunsOfTheSameSceneGiveBitIdenticalPoses) {
  for (bool weld : {true, false}) {
    const std::vector<float> first = RunScene(weld);
    const std::vector<float> second = RunScene(weld);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0) << "weld " << weld;
    // Index 1 is the first ball's y, which started at 1.
    EXPECT_NE(first[1], 1.0f);  // the scene did move
  }
}

}  // namespace
