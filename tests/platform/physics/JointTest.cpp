#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "PhysicsScene.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {

// Every scenario runs with unbreakable joints welded and with every joint a Bullet constraint.
class JointTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    engine.Module<PhysicsWorld>().SetWeldsJoints(GetParam());
    Physics::SetGravity({0, 0, 0});
  }

  // The game joins a pair of elements with two joints, one on each side.
  static void JoinPair(GameObject& a, GameObject& b) {
    a.AddComponent<FixedJoint>().SetConnectedBody(&BodyOf(b));
    b.AddComponent<FixedJoint>().SetConnectedBody(&BodyOf(a));
  }

  Engine engine;
};

INSTANTIATE_TEST_SUITE_P(WeldedAndConstrained, JointTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Welded" : "Constrained"; });

float Distance(GameObject& a, GameObject& b) {
  return glm::distance(a.transform().position(), b.transform().position());
}

TEST_P(JointTest, JoinedBodiesMoveAsOneAndSeparateOnceTheJointIsDestroyed) {
  GameObject& a = MakeBall({0, 0, 0}, 0.5f, "a");
  GameObject& b = MakeBall({0.6f, 0, 0}, 0.5f, "b");
  JoinPair(a, b);
  for (int step = 0; step < 25; ++step) {
    BodyOf(a).AddForce({-10, 0, 0});  // only a is pulled, along the line through both
    engine.Tick(0.02f);
  }
  EXPECT_LT(b.transform().position().x, 0.0f);
  EXPECT_NEAR(Distance(a, b), 0.6f, 2e-3f);
  EXPECT_NEAR(BodyOf(a).velocity().x, BodyOf(b).velocity().x, 0.02f);
  EXPECT_EQ(a.GetComponents<FixedJoint>().size(), 1u);

  for (FixedJoint* joint : a.GetComponents<FixedJoint>()) Destroy(joint);
  for (FixedJoint* joint : b.GetComponents<FixedJoint>()) Destroy(joint);
  EXPECT_TRUE(a.GetComponents<FixedJoint>().empty());
  BodyOf(b).SetVelocity({0, 0, 0});
  const float xOfB = b.transform().position().x;
  for (int step = 0; step < 25; ++step) {
    BodyOf(a).AddForce({-10, 0, 0});
    engine.Tick(0.02f);
  }
  EXPECT_NEAR(b.transform().position().x, xOfB, 1e-4f);  // b no longer follows
  EXPECT_GT(Distance(a, b), 1.5f);
}

TEST_P(JointTest, JointedPairDoesNotCollideButAnUnjointedOnePushesApart) {
  GameObject& a = MakeBall({0, 0, 0}, 0.5f, "a");
  GameObject& b = MakeBall({0.2f, 0, 0}, 0.5f, "b");  // overlapping by 0.3
  JoinPair(a, b);
  GameObject& c = MakeBall({5, 0, 0}, 0.5f, "c");
  GameObject& d = MakeBall({5.2f, 0, 0}, 0.5f, "d");
  engine.Ticks(20);
  EXPECT_NEAR(Distance(a, b), 0.2f, 1e-4f);
  EXPECT_NEAR(glm::length(BodyOf(a).velocity()), 0.0f, 1e-4f);
  EXPECT_GT(Distance(c, d), 0.45f);
}

TEST_P(JointTest, KinematicBodyCarriesWhatIsJoinedToIt) {
  GameObject& pilot = MakeBall({0, 0, 0}, 0.5f, "pilot");
  BodyOf(pilot).SetIsKinematic(true);
  GameObject& a = MakeBall({0.3f, 0, 0}, 0.5f, "a");
  GameObject& b = MakeBall({0.6f, 0, 0}, 0.5f, "b");
  JoinPair(pilot, a);
  JoinPair(a, b);
  for (int step = 0; step < 50; ++step) {
    pilot.transform().Translate({0, 0.02f, 0});
    engine.Tick(0.02f);
  }
  EXPECT_NEAR(b.transform().position().y, 1.0f, 0.02f);
  EXPECT_NEAR(b.transform().position().x, 0.6f, 0.01f);
  // The two joints of a pair hold the same pose and are solved as one constraint.
  EXPECT_EQ(engine.Module<PhysicsWorld>().constraintCount(), GetParam() ? 1 : 2);
  // Released, the whole structure keeps moving up with the pilot's last velocity.
  BodyOf(pilot).SetIsKinematic(false);
  engine.Ticks(10);
  EXPECT_NEAR(BodyOf(b).velocity().y, 1.0f, 0.05f);
  EXPECT_NEAR(Distance(pilot, b), 0.6f, 2e-3f);
}

TEST_P(JointTest, DestroyingTheJointsObjectReleasesTheOtherBodyAtOnce) {
  Physics::SetGravity({0, -9.81f, 0});
  GameObject& anchor = MakeBall({0, 0, 0}, 0.5f, "anchor");
  BodyOf(anchor).SetIsKinematic(true);
  GameObject& hanging = MakeBall({0, -0.2f, 0}, 0.5f, "hanging");
  hanging.AddComponent<FixedJoint>().SetConnectedBody(&BodyOf(anchor));
  engine.Ticks(20);
  EXPECT_NEAR(hanging.transform().position().y, -0.2f, 0.01f);
  Destroy(&anchor);
  engine.Ticks(20);
  EXPECT_LT(hanging.transform().position().y, -0.9f);  // 0.4 s of free fall
}

TEST_P(JointTest, ASplitKeepsTheMotionOfEachPiece) {
  GameObject& a = MakeBall({0, 0, 0}, 0.5f, "a");
  GameObject& b = MakeBall({0.6f, 0, 0}, 0.5f, "b");
  JoinPair(a, b);
  BodyOf(a).SetVelocity({0, 2, 0});
  BodyOf(b).SetVelocity({0, 2, 0});
  engine.Ticks(5);
  for (FixedJoint* joint : a.GetComponents<FixedJoint>()) Destroy(joint);
  for (FixedJoint* joint : b.GetComponents<FixedJoint>()) Destroy(joint);
  BodyOf(b).SetVelocity({0, -2, 0});  // written after the split: only b changes
  engine.Ticks(5);
  EXPECT_NEAR(BodyOf(a).velocity().y, 2.0f, 0.02f);
  EXPECT_NEAR(BodyOf(b).velocity().y, -2.0f, 0.02f);
}

// Records the force it was told its joint broke under.
class BreakListener : public Component {
 public:
  void OnJointBreak(float force) override { forces.push_back(force); }
  std::vector<float> forces;
};

TEST_P(JointTest, ABreakableJointHoldsALightLoadAndBreaksUnderAHeavyOne) {
  Physics::SetGravity({0, -9.81f, 0});
  GameObject& light = MakeBall({0, 0, 0}, 0.5f, "light");
  GameObject& heavy = MakeBall({3, 0, 0}, 0.5f, "heavy");
  BodyOf(heavy).SetMass(5);
  for (GameObject* ball : {&light, &heavy}) {
    ball->AddComponent<FixedJoint>().SetBreakForce(30);  // to the world
    ball->AddComponent<BreakListener>();
  }
  engine.Ticks(30);
  EXPECT_TRUE(light.GetComponent<BreakListener>()->forces.empty());
  EXPECT_EQ(light.GetComponents<FixedJoint>().size(), 1u);
  EXPECT_NEAR(light.transform().position().y, 0.0f, 0.01f);
  ASSERT_EQ(heavy.GetComponent<BreakListener>()->forces.size(), 1u);
  EXPECT_GT(heavy.GetComponent<BreakListener>()->forces.front(), 30.0f);
  EXPECT_TRUE(heavy.GetComponents<FixedJoint>().empty());
  EXPECT_LT(heavy.transform().position().y, -0.5f);
}

}  // namespace

// A small fighter as the game builds one: a block of welded balls hanging by its corner on a
// kinematic pilot, which carries it down and on until its lowest row is pressed into the ground.
// Neither its weight nor the ground may pull a jointed pair apart.
TEST(JointHangTest, AFighterHangsRigidlyOnItsKinematicPilotEvenPressedIntoTheGround) {
  Engine engine;
  MakeGround();
  constexpr float kBall = 0.5f, kSpacing = 0.2f;
  GameObject& pilot = MakeBall({0, 2, 0}, 0.4f, "pilot");
  BodyOf(pilot).SetIsKinematic(true);
  std::vector<GameObject*> balls;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 8; ++column)
      balls.push_back(&MakeBall({0.2f + column * kSpacing, 2 - row * kSpacing, 0}, kBall));
  std::vector<std::pair<GameObject*, GameObject*>> pairs;
  auto join = [&](GameObject& a, GameObject& b) {
    a.AddComponent<FixedJoint>().SetConnectedBody(&BodyOf(b));
    b.AddComponent<FixedJoint>().SetConnectedBody(&BodyOf(a));
    pairs.emplace_back(&a, &b);
  };
  for (size_t i = 0; i < balls.size(); ++i)
    for (size_t j = i + 1; j < balls.size(); ++j)
      if (Distance(*balls[i], *balls[j]) < 1.5f * kSpacing) join(*balls[i], *balls[j]);
  for (GameObject* ball : balls)
    if (Distance(pilot, *ball) < 0.3f) join(pilot, *ball);
  std::vector<float> rest;
  for (const auto& [a, b] : pairs) rest.push_back(Distance(*a, *b));

  float stretch = 0;
  for (int step = 0; step < 150; ++step) {
    // Down until the lowest balls sink a third of a ball into the ground, sideways all along.
    if (pilot.transform().position().y > 0.7f) pilot.transform().Translate({0, -0.03f, 0});
    pilot.transform().Translate({0.02f, 0, 0});
    engine.Tick(0.02f);
    for (size_t k = 0; k < pairs.size(); ++k)
      stretch = std::max(stretch, std::abs(Distance(*pairs[k].first, *pairs[k].second) - rest[k]));
  }
  EXPECT_LT(stretch, 0.05f * kBall);
  // Carried all the way: the far corner is where the pilot holds it.
  EXPECT_NEAR(balls.back()->transform().position().x - pilot.transform().position().x, 0.2f + 7 * kSpacing, 0.01f);
}
