/*
 * Checks how rigid bodies and transforms drive each other over fixed steps, and what raycasts
 * report. The physics writes the pose of dynamic bodies to their transforms, while a pose written
 * by hand goes the other way. Expected values come from simple mechanics at 50 steps a second.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {

class BodyTest : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(BodyTest, BallFallsAndRestsOnTheGround) {
  MakeGround();
  GameObject& ball = MakeBall({0, 3, 0}, 0.5f);
  engine.Ticks(10);
  const float falling = ball.transform().position().y;
  EXPECT_LT(falling, 3.0f);
  EXPECT_LT(BodyOf(ball).velocity().y, -1.0f);
  engine.Ticks(150);
  // The size given to MakeBall is the diameter, so a ball of 0.5 comes to rest with its centre at
  // 0.25.
  EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.02f);
  EXPECT_NEAR(glm::length(BodyOf(ball).velocity()), 0.0f, 0.05f);
}

TEST_F(BodyTest, FreeFallFollowsGravityForEachStep) {
  GameObject& ball = MakeBall({0, 100, 0});
  engine.Ticks(50);  // one second of 50 fixed steps
  EXPECT_NEAR(BodyOf(ball).velocity().y, -9.81f, 1e-3f);
  // Each step updates the velocity first and then moves by it, so the fall is a little longer than
  // the exact 4.905: 4.905 * 1.02 is about 5.003.
  EXPECT_NEAR(ball.transform().position().y, 100 - 0.5f * 9.81f * (1 + 1.0f / 50), 0.01f);  // semi-implicit Euler
}

TEST_F(BodyTest, KinematicBodyMovedByItsTransformPushesADynamicOne) {
  Physics::SetGravity({0, 0, 0});
  GameObject& pusher = MakeBall({-2, 0, 0});
  BodyOf(pusher).SetIsKinematic(true);
  GameObject& ball = MakeBall({0, 0, 0});
  for (int frame = 0; frame < 50; ++frame) {
    // 50 moves of 0.05 add up to 2.5, taking the pusher from -2 to 0.5. With two radii of 0.5, the
    // ball then has to be near 1.5 or beyond.
    pusher.transform().Translate({0.05f, 0, 0});
    engine.Tick(1.0f / 50);
  }
  EXPECT_NEAR(pusher.transform().position().x, 0.5f, 1e-4f);  // the kinematic body goes exactly where it is put
  EXPECT_GT(ball.transform().position().x, 1.3f);             // pushed ahead of it
  EXPECT_GT(BodyOf(ball).velocity().x, 1.0f);
}

TEST_F(BodyTest, WritingATransformTeleportsTheBodyAndKeepsItsVelocity) {
  Physics::SetGravity({0, 0, 0});
  GameObject& ball = MakeBall({0, 0, 0});
  BodyOf(ball).SetVelocity({1, 0, 0});
  engine.Ticks(5);
  ball.transform().SetPosition({10, 5, 0});
  engine.Ticks(1);
  // One step at speed 1 adds 0.02 to the new place, which shows that the body was moved and kept
  // its velocity.
  EXPECT_NEAR(ball.transform().position().x, 10.02f, 1e-4f);
  EXPECT_NEAR(ball.transform().position().y, 5.0f, 1e-4f);
  EXPECT_NEAR(BodyOf(ball).velocity().x, 1.0f, 1e-5f);
}

TEST_F(BodyTest, RaycastReportsTheFirstHit) {
  MakeGround();
  GameObject& ball = MakeBall({0, 2, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.collider, ball.GetComponent<Collider>());
  EXPECT_EQ(hit.rigidbody, &BodyOf(ball));
  EXPECT_EQ(hit.transform, &ball.transform());
  // The ball's top is at 2 + 0.5 = 2.5, so a ray from height 10 travels 7.5; a limit of 7 stops it
  // short.
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), 7.0f));
  ASSERT_TRUE(Physics::Raycast(Ray({3, 10, 0}, {0, -1, 0}), hit));
  // The ground has no body, and the same hit record is used again, so the ball's body from the
  // first ray must be overwritten with null.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
}

}  // namespace
