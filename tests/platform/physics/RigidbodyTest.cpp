/*
 * Checks how a rigid body answers to pushes, constraints, drag, sleep, kinematic motion and a
 * changed time step. Each test builds balls on a fresh engine without gravity, applies one
 * influence, ticks the engine and compares the result with a value worked out by hand. A normal
 * tick advances 0.02 s, so ten ticks are 0.2 s.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/Time.h"
#include "platform/physics/Physics.h"

using namespace physics_test;

namespace {

class RigidbodyTest : public ::testing::Test {
 protected:
  // With gravity off, only the push under test changes the velocity. Tests that need weight turn
  // it back on themselves.
  void SetUp() override { Physics::SetGravity({0, 0, 0}); }
  Engine engine;
};

struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one 0.02 s step, for 10 units of push on a body of mass 2
};

TEST_F(RigidbodyTest, EachForceModeChangesVelocityByItsRule) {
  // Force gives 0.1, divided by mass and spread over the step. Acceleration ignores the mass and
  // gives 0.2, Impulse ignores the step and gives 5, and VelocityChange ignores both.
  const ForceCase cases[] = {
      {ForceMode::Force, 10.0f / 2 * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::VelocityChange, 10.0f},
  };
  for (const ForceCase& c : cases) {
    GameObject& ball = MakeBall({0, 0, 0});
    BodyOf(ball).SetMass(2);
    BodyOf(ball).AddForce({10, 0, 0}, c.mode);
    engine.Ticks(1);
    EXPECT_NEAR(BodyOf(ball).velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    // The next ball is created at the same spot and would otherwise overlap this one.
    Destroy(&ball);
  }
}

TEST_F(RigidbodyTest, TorqueSpinsAndFrozenRotationDoesNot) {
  GameObject& free = MakeBall({0, 0, 0});
  GameObject& locked = MakeBall({5, 0, 0});
  BodyOf(locked).SetConstraints(RigidbodyConstraints::FreezeRotationZ);
  for (GameObject* ball : {&free, &locked}) {
    // Without drag the spin stays at 3 rad/s, so 0.2 s turns the free ball by 0.6 rad.
    BodyOf(*ball).SetAngularDrag(0);
    BodyOf(*ball).AddTorque({0, 0, 3}, ForceMode::VelocityChange);
  }
  engine.Ticks(10);
  EXPECT_NEAR(BodyOf(free).angularVelocity().z, 3.0f, 1e-4f);
  EXPECT_NEAR(BodyOf(locked).angularVelocity().z, 0.0f, 1e-6f);
  EXPECT_NEAR(glm::angle(free.transform().rotation()), 0.6f, 1e-3f);
  EXPECT_NEAR(glm::angle(locked.transform().rotation()), 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, GravityAndFrozenAxesCanBeSwitchedAtRunTime) {
  Physics::SetGravity({0, -9.81f, 0});
  GameObject& ball = MakeBall({0, 0, 0});
  BodyOf(ball).SetUseGravity(false);
  engine.Ticks(10);
  EXPECT_EQ(ball.transform().position().y, 0.0f);
  BodyOf(ball).SetUseGravity(true);
  // Gravity is back on but its axis is frozen, so only the sideways push shows: 1 unit/s for 0.2
  // s.
  BodyOf(ball).SetConstraints(RigidbodyConstraints::FreezePositionY);
  BodyOf(ball).AddForce({1, 0, 0}, ForceMode::VelocityChange);
  engine.Ticks(10);
  EXPECT_EQ(ball.transform().position().y, 0.0f);
  EXPECT_NEAR(ball.transform().position().x, 0.2f, 1e-4f);
  BodyOf(ball).SetConstraints(RigidbodyConstraints::None);
  engine.Ticks(10);
  EXPECT_LT(ball.transform().position().y, -0.1f);
}

TEST_F(RigidbodyTest, DragSlowsABodyDown) {
  GameObject& ball = MakeBall({0, 0, 0});
  BodyOf(ball).SetDrag(1);
  BodyOf(ball).SetVelocity({10, 0, 0});
  engine.Ticks(50);
  // Each step divides the speed by 1 + drag * 0.02 = 1.02, which leaves about 3.7 after 50 steps.
  EXPECT_NEAR(BodyOf(ball).velocity().x, 10 * std::pow(1 / 1.02f, 50.0f), 0.01f);
}

TEST_F(RigidbodyTest, SleepingBodyStaysUntilWoken) {
  Physics::SetGravity({0, -9.81f, 0});
  GameObject& ball = MakeBall({0, 5, 0});
  engine.Ticks(1);
  // Put to sleep in mid-air, so any gravity applied to it would show as a change in height.
  BodyOf(ball).Sleep();
  EXPECT_TRUE(BodyOf(ball).IsSleeping());
  const float height = ball.transform().position().y;
  engine.Ticks(20);
  EXPECT_EQ(ball.transform().position().y, height);
  BodyOf(ball).WakeUp();
  EXPECT_FALSE(BodyOf(ball).IsSleeping());
  engine.Ticks(20);
  EXPECT_LT(ball.transform().position().y, height - 0.5f);
}

TEST_F(RigidbodyTest, MovePositionOnAKinematicBodyMovesItDuringTheStep) {
  GameObject& pusher = MakeBall({0, 0, 0});
  BodyOf(pusher).SetIsKinematic(true);
  GameObject& ball = MakeBall({1.2f, 0, 0});
  for (int step = 1; step <= 10; ++step) {
    // Moves 0.05 per step, or 2.5 units/s. The balls have diameter 1, so they touch once the
    // pusher reaches 0.2 and it then drives the other ball ahead.
    BodyOf(pusher).MovePosition({0.05f * step, 0, 0});
    engine.Tick(0.02f);
  }
  EXPECT_NEAR(pusher.transform().position().x, 0.5f, 1e-5f);
  EXPECT_GT(BodyOf(ball).velocity().x, 1.0f);
}

TEST_F(RigidbodyTest, KinematicPartParentedToABallRidesOnIt) {
  GameObject& ball = MakeBall({0, 0, 0});
  GameObject& gun = CreateGameObject("gun", &ball.transform());
  gun.transform().SetLocalPosition({0.8f, 0, 0});
  gun.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
  gun.AddComponent<Rigidbody>().SetIsKinematic(true);
  BodyOf(ball).SetVelocity({0, 2, 0});
  engine.Ticks(25);
  // The gun's collider belongs to its own body, not to the parent ball's.
  EXPECT_EQ(gun.GetComponent<Collider>()->attachedRigidbody(), gun.GetComponent<Rigidbody>());
  EXPECT_NEAR(BodyOf(gun).position().y, 1.0f, 0.05f);
  EXPECT_NEAR(gun.transform().position().x, 0.8f, 1e-4f);
  RaycastHit hit;
  // The ray shows that the collision shape rode along as well, not just the transform.
  ASSERT_TRUE(Physics::Raycast(Ray({0.8f, 10, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.rigidbody, &BodyOf(gun));
}

TEST_F(RigidbodyTest, AShorterFixedStepSlowsTheSimulationDown) {
  GameObject& ball = MakeBall({0, 0, 0});
  BodyOf(ball).SetVelocity({1, 0, 0});
  engine.Ticks(10);
  EXPECT_NEAR(ball.transform().position().x, 0.2f, 1e-4f);
  // Both values shrink by 100, so ten more steps cover 0.002 s and add only 0.002 to x.
  Time::timeScale = 0.01f;
  Time::fixedDeltaTime = 0.0002f;
  engine.Ticks(10);
  EXPECT_NEAR(ball.transform().position().x, 0.202f, 1e-4f);
}

}  // namespace
