/*
 * Builds small fighters from balls and box-shaped parts, runs the joining passes over them and
 * checks the resulting graph. A joined couple is held twice over: each element records the other
 * in its list and dictionary, and each object carries a FixedJoint to the other's body. The
 * fixture only places elements and lists them on the plane; nothing is joined until a test calls
 * JoinBalls or JoinSpawningObjects. Later tests take elements out again and check that records,
 * joints and gravity follow, some of them by letting the physics run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "drawing/JoiningPasses.h"
#include "model/BallComponent.h"
#include "model/PlaneComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "scene/BallTemplate.h"
#include "scene/Layers.h"

using namespace platform;
using namespace vendaloo;

namespace {

constexpr float kRadiusMult = 0.4f;  // ball spacing along a stroke
constexpr float kCloseStep = 0.15f;  // extra joining distance

// The engine member is constructed before SetUp runs, so the objects made there and in the tests
// have an engine to live in. The two pointers are only borrowed and are set anew for each test.
class StructureJointGraph : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpLayers();
    ballTemplate = &RegisterBallTemplate();
    plane = &CreateGameObject("PlayerPlane").AddComponent<PlaneComponent>();
  }

  // At a position in ball sizes.
  BallComponent& AddBall(float x, float y) {
    // Scaling by kBallSize lets tests write gaps directly against the 0.46 limit. A test that
    // needs a world position divides by kBallSize first, as in 0.3f / kBallSize.
    GameObject& ball = Instantiate(*ballTemplate, nullptr, glm::vec3(x, y, 0) * kBallSize);
    plane->ballsComponents.push_back(ball.GetComponent<BallComponent>());
    return *ball.GetComponent<BallComponent>();
  }

  // Unlike AddBall, this takes world units. The part is kinematic, so it stays put until something
  // switches that off, and its own transform is the point its connection zone is checked from.
  // Adding it to the plane's list is what lets JoinSpawningObjects find it.
  SpawningObjectComponent& AddPart(const std::string& name, const glm::vec3& position, const glm::vec3& zone) {
    GameObject& part = CreateGameObject(name);
    part.transform().SetPosition(position);
    part.AddComponent<Rigidbody>().SetIsKinematic(true);
    part.AddComponent<BoxCollider>().SetSize(glm::vec3(0.2f));
    auto& spawningObject = part.AddComponent<SpawningObjectComponent>();
    spawningObject.pointToCheckConnections = part.transform();
    spawningObject.ZoneToConnect = zone;
    plane->spawningObjectComponents.push_back(spawningObject);
    return spawningObject;
  }

  // Needs the record on both sides. A false result therefore also covers a record left on one side
  // only, so tests of a complete removal have to look at each element's own list and dictionary as
  // well.
  static bool Joined(PlaneElementComponent& a, PlaneElementComponent& b) {
    return a.contactingElementsDictionary.contains(b) && b.contactingElementsDictionary.contains(a);
  }

  // Counts over the whole scene rather than per element, so leftover joints on any object show up.
  // Each joined couple adds two.
  static int JointCount() { return static_cast<int>(FindObjectsOfType<FixedJoint>(true).size()); }

  Engine engine;
  const Prefab* ballTemplate = nullptr;
  PlaneComponent* plane = nullptr;
};

TEST_F(StructureJointGraph, BallsWithinTheLimitAreJoinedByAPairOfJoints) {
  BallComponent& a = AddBall(0, 0);
  BallComponent& b = AddBall(0.45f, 0);
  BallComponent& c = AddBall(0.45f + 0.47f, 0);
  JoinBalls(*plane, kRadiusMult, kCloseStep);

  ASSERT_TRUE(Joined(a, b));
  EXPECT_FALSE(Joined(b, c));
  EXPECT_TRUE(c.contactingElementsList.empty());
  // Only a and b are close enough: c is 0.47 from b and 0.92 from a. One couple makes two joints.
  EXPECT_EQ(JointCount(), 2);
  // a's record of b is the joint on b's object holding b to a, and the other way round.
  FixedJoint* onB = a.contactingElementsDictionary.at(b).Get();
  FixedJoint* onA = b.contactingElementsDictionary.at(a).Get();
  EXPECT_EQ(&onB->gameObject(), &b.gameObject());
  EXPECT_EQ(onB->connectedBody(), a.Rb());
  EXPECT_EQ(&onA->gameObject(), &a.gameObject());
  EXPECT_EQ(onA->connectedBody(), b.Rb());
  EXPECT_TRUE(onA->unbreakable() && onB->unbreakable());
  EXPECT_EQ(a.contactingElementsList, std::vector<PlaneElementComponent::ElementRef>{b});
}

TEST_F(StructureJointGraph, InactiveBallsNeitherJoinNorMoveToTheFighter) {
  GameObject& holder = CreateGameObject("Balls");
  BallComponent& a = AddBall(0, 0);
  BallComponent& idle = AddBall(0.2f, 0);
  BallComponent& b = AddBall(0.4f, 0);
  // A shared parent other than the plane makes the move visible: joined balls must change parent,
  // while the idle one must stay under the holder.
  for (BallComponent* ball : {&a, &idle, &b}) ball->transform().SetParent(&holder.transform());
  idle.gameObject().SetActive(false);
  JoinBalls(*plane, kRadiusMult, kCloseStep);

  EXPECT_TRUE(Joined(a, b));
  EXPECT_TRUE(idle.contactingElementsList.empty());
  EXPECT_EQ(a.transform().parent(), &plane->transform());
  EXPECT_EQ(b.transform().parent(), &plane->transform());
  EXPECT_EQ(idle.transform().parent(), &holder.transform());
}

TEST_F(StructureJointGraph, ClearContactsRemovesEveryPairOfTheLeavingElementOnly) {
  BallComponent& centre = AddBall(0, 0);
  BallComponent& left = AddBall(-0.4f, 0);
  BallComponent& right = AddBall(0.4f, 0);
  BallComponent& up = AddBall(0, 0.4f);
  BallComponent& farRight = AddBall(0.8f, 0);  // joined to right only
  // Neighbours 0.4 apart join, while left and up, or right and up, are about 0.57 apart and do
  // not. That gives three couples at the centre plus right with farRight: four couples, eight
  // joints.
  JoinBalls(*plane, kRadiusMult, kCloseStep);
  ASSERT_EQ(centre.contactingElementsList.size(), 3u);
  ASSERT_EQ(JointCount(), 8);

  centre.ClearContacts();

  EXPECT_EQ(JointCount(), 2);  // the six joints of the centre's three pairs are gone
  EXPECT_TRUE(centre.contactingElementsList.empty());
  EXPECT_TRUE(centre.contactingElementsDictionary.empty());
  for (BallComponent* neighbour : {&left, &right, &up}) {
    EXPECT_FALSE(neighbour->contactingElementsDictionary.contains(centre));
    // The list and the dictionary are separate records of the same contacts, so an entry left in
    // either one would be a stale reference to the centre.
    EXPECT_EQ(std::count(neighbour->contactingElementsList.begin(), neighbour->contactingElementsList.end(),
                         PlaneElementComponent::ElementRef(centre)),
              0);
  }
  EXPECT_TRUE(Joined(right, farRight));
  EXPECT_EQ(right.contactingElementsList, std::vector<PlaneElementComponent::ElementRef>{farRight});
}

TEST_F(StructureJointGraph, SpawningObjectJoinsEachElementInItsBoxOnceWithEveryJointRecorded) {
  SpawningObjectComponent& rotor = AddPart("Rotor", {0, 0, 0}, glm::vec3(0.5f));
  // A part with two colliders inside the rotor's box, and whose own box reaches the rotor.
  SpawningObjectComponent& seat = AddPart("Seat", {0.3f, 0, 0}, glm::vec3(0.5f));
  seat.gameObject().AddComponent<SphereCollider>().SetRadius(0.05f);
  BallComponent& inside = AddBall(0, 0.3f / kBallSize);
  BallComponent& outside = AddBall(0, 3.0f / kBallSize);

  // Rotor and seat can each find the other, and the seat offers two colliders, so a pass that did
  // not check for existing contacts would join them more than once. Three couples at two joints
  // each give the six expected below.
  JoinSpawningObjects(*plane);

  EXPECT_TRUE(Joined(rotor, seat));
  EXPECT_TRUE(Joined(rotor, inside));
  EXPECT_TRUE(Joined(seat, inside));
  EXPECT_TRUE(outside.contactingElementsList.empty());
  // One pair per joined couple, however many colliders matched and from whichever side.
  EXPECT_EQ(JointCount(), 6);

  // Clearing the rotor takes its two couples, four joints, and clearing the seat takes the last
  // two. The ball is never cleared itself, yet its list must end up empty.
  rotor.ClearContacts();
  seat.ClearContacts();
  EXPECT_EQ(JointCount(), 0);
  EXPECT_TRUE(inside.contactingElementsList.empty());
}

TEST_F(StructureJointGraph, JointsHoldTheStructureAndClearingDropsThePiece) {
  SpawningObjectComponent& rotor = AddPart("Rotor", {0, 0, 0}, glm::vec3(0.3f));
  // Beside the rotor's collider, so that nothing but the joints holds it.
  BallComponent& ball = AddBall(0.3f / kBallSize, 0.2f / kBallSize);
  JoinSpawningObjects(*plane);
  // Balls start without gravity, so an unjoined ball would hang still as well. Only with gravity
  // on does staying at 0.2 show that the joints carry it.
  ball.SwitchOnGravity();
  engine.Ticks(25);
  EXPECT_NEAR(ball.transform().position().y, 0.2f, 0.01f);  // held by the kinematic rotor

  ball.ClearContacts();
  engine.Ticks(25);
  EXPECT_LT(ball.transform().position().y, 0.0f);
  EXPECT_FALSE(Joined(rotor, ball));
}

TEST_F(StructureJointGraph, LeavingPiecesFallWhileTheFighterKeepsTheRest) {
  BallComponent& kept = AddBall(0, 0);
  BallComponent& lost = AddBall(3, 0);
  SpawningObjectComponent& rotor = AddPart("Rotor", {0, 2, 0}, glm::vec3(0.1f));
  // Two default entries are enough to see that Clear empties the item list. Despite its name, it
  // leaves the lists of balls and parts as they are.
  plane->itemsComponents.resize(2);

  plane->Clear();
  EXPECT_TRUE(plane->itemsComponents.empty());
  EXPECT_EQ(plane->ballsComponents.size(), 2u);
  EXPECT_EQ(plane->spawningObjectComponents.size(), 1u);

  // RemoveBall both takes the ball off the plane's list and turns its gravity on; the ball that
  // stays must keep its gravity off.
  plane->RemoveBall(lost);
  EXPECT_EQ(plane->ballsComponents, std::vector<Ref<BallComponent>>{kept});
  EXPECT_TRUE(lost.Rb()->useGravity());
  EXPECT_FALSE(kept.Rb()->useGravity());

  kept.StartGoingToRemove();
  EXPECT_TRUE(kept.goingToRemove);
  EXPECT_TRUE(kept.Rb()->useGravity());

  rotor.SwitchOnGravity();  // a blueprint part also stops being held kinematically
  EXPECT_TRUE(rotor.Rb()->useGravity());
  EXPECT_FALSE(rotor.Rb()->isKinematic());
}

TEST_F(StructureJointGraph, ElementWithoutABodyOnlyLogsWhenSwitchedToGravity) {
  // This ball is added to a bare object instead of coming from the template, so it has no
  // Rigidbody. SwitchOnGravity must get past that and leave a log line ending in the object's
  // name.
  auto& element = CreateGameObject("Loose").AddComponent<BallComponent>();
  LogCapture log;
  element.SwitchOnGravity();
  EXPECT_TRUE(log.Contains("-------------------------------------------------------------------- Loose"));
}

}  // namespace
