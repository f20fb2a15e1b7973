/*
 * Checks which contact callbacks objects receive, how often and in what order. ContactLog writes
 * down enters and exits as text and only counts stays, so a test can compare a whole history with
 * a short list. The tests let a ball fall through a trigger or onto the ground, or change the pair
 * by destroying, deactivating, disabling or switching a collider. Some exits are due within the
 * changing call itself, others are looked at after further steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/Log.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"

using namespace physics_test;

namespace {

// Records every contact callback its object receives, as "Enter other", "Exit other" and so on.
class ContactLog : public Component {
 public:
  void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", c.gameObject->name, &c); }
  // Stays arrive again and again while the contact lasts, so they are counted and kept out of the
  // events; only the latest record is copied.
  void OnCollisionStay(const Collision& c) override {
    ++stays;
    last = c;
  }
  void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c.gameObject->name, &c); }
  void OnTriggerEnter(Collider& other) override { Add("TriggerEnter", other.gameObject().name, nullptr); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Add("TriggerExit", other.gameObject().name, nullptr); }

  std::vector<std::string> events;
  int stays = 0;
  Collision first;
  Collision last;

 private:
  // Trigger callbacks carry no Collision and pass null. The record is kept only if the very first
  // event is a collision, since the size is checked after the push.
  void Add(const std::string& what, const std::string& who, const Collision* record) {
    events.push_back(what + " " + who);
    if (record && events.size() == 1) first = *record;
  }
};

class ContactTest : public ::testing::Test {
 protected:
  Engine engine;
};

using Events = std::vector<std::string>;

TEST_F(ContactTest, BallPassingThroughATriggerEntersOnceAndExitsOnce) {
  GameObject& zone = CreateGameObject("zone");
  zone.AddComponent<BoxCollider>().SetIsTrigger(true);
  auto& zoneLog = zone.AddComponent<ContactLog>();
  GameObject& ball = MakeBall({0, 4, 0}, 0.5f);
  auto& ballLog = ball.AddComponent<ContactLog>();
  engine.Ticks(100);
  // 100 steps are 2 seconds, in which a free fall covers nearly 20 units, so a trigger that slowed
  // or held the ball would show here.
  EXPECT_LT(ball.transform().position().y, -5.0f);  // fell straight through
  EXPECT_EQ(zoneLog.events, (Events{"TriggerEnter ball", "TriggerExit ball"}));
  EXPECT_EQ(ballLog.events, (Events{"TriggerEnter zone", "TriggerExit zone"}));
  EXPECT_GT(zoneLog.stays, 0);
}

class ThrowsOnTrigger : public Component {
 public:
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("no detail here"); }
};

// An exception from one callback ends that callback alone. The zone's own log component and the
// ball still get their enter and exit, and the simulation goes on.
TEST_F(ContactTest, ThrowingContactCallbackLeavesTheOtherReceiversAndThePhysicsGoing) {
  LogCapture log;
  Log::SetQuiet(true);
  GameObject& zone = CreateGameObject("zone");
  zone.AddComponent<BoxCollider>().SetIsTrigger(true);
  // Added ahead of the log component, so that the log would miss its event if the exception
  // stopped the remaining receivers.
  zone.AddComponent<ThrowsOnTrigger>();
  auto& zoneLog = zone.AddComponent<ContactLog>();
  GameObject& ball = MakeBall({0, 4, 0}, 0.5f);
  auto& ballLog = ball.AddComponent<ContactLog>();
  engine.Ticks(100);
  Log::SetQuiet(false);
  EXPECT_LT(ball.transform().position().y, -5.0f);
  EXPECT_EQ(zoneLog.events, (Events{"TriggerEnter ball", "TriggerExit ball"}));
  EXPECT_EQ(ballLog.events, (Events{"TriggerEnter zone", "TriggerExit zone"}));
  // The message names the callback, the component type, the object and the exception's text. It
  // appears once because the ball enters once.
  EXPECT_EQ(log.Count("OnTriggerEnter of ThrowsOnTrigger on 'zone' stopped: no detail here"), 1);
}

TEST_F(ContactTest, LandingOnTheGroundEntersOnceAndCarriesTheContact) {
  GameObject& ground = MakeGround();
  auto& groundLog = ground.AddComponent<ContactLog>();
  GameObject& ball = MakeBall({0, 2, 0}, 0.5f);
  auto& ballLog = ball.AddComponent<ContactLog>();
  engine.Ticks(120);
  // An ASSERT, because the checks below read the record of the first event, which is filled only
  // if that was a collision.
  ASSERT_EQ(ballLog.events, (Events{"CollisionEnter ground"}));
  EXPECT_EQ(groundLog.events, (Events{"CollisionEnter ball"}));
  const Collision& hit = ballLog.first;
  EXPECT_EQ(hit.gameObject.Get(), &ground);
  EXPECT_EQ(hit.collider.Get(), ground.GetComponent<Collider>());
  // The record describes the other side, and the ground is a collider without a body, so this Ref
  // is empty.
  EXPECT_FALSE(hit.rigidbody);
  EXPECT_EQ(hit.thisCollider.Get(), ball.GetComponent<Collider>());
  ASSERT_GE(hit.contactCount(), 1);
  EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
  // The ball's centre falls 1.75 units before it touches, which gives a speed of about 5.9, well
  // above the limit.
  EXPECT_GT(hit.relativeVelocity.y, 4.0f);               // the ground comes up at the falling ball
  // Both sides receive the same contact seen from their own end, so the normals are exact
  // opposites.
  EXPECT_EQ(groundLog.first.GetContact(0).normal.y, -hit.GetContact(0).normal.y);
  EXPECT_TRUE(ballLog.last == hit);  // a pair keeps one identity from enter to exit
  // The landing takes about 30 of the 120 steps, and a stay is due for the steps that follow.
  EXPECT_GT(ballLog.stays, 50);
}

// A collider on a child belongs to the Rigidbody of its parent. The child that owns the collider
// and the object that owns the body both receive the callback, once each.
TEST_F(ContactTest, CallbacksReachTheBodyObjectOfAChildCollider) {
  MakeGround();
  GameObject& body = CreateGameObject("body");
  body.transform().SetPosition({0, 1, 0});
  body.AddComponent<Rigidbody>();
  auto& bodyLog = body.AddComponent<ContactLog>();
  GameObject& part = CreateGameObject("part", &body.transform());
  part.transform().SetLocalPosition({0.5f, 0, 0});
  part.AddComponent<SphereCollider>().SetRadius(0.25f);
  auto& partLog = part.AddComponent<ContactLog>();
  engine.Ticks(80);
  EXPECT_EQ(part.GetComponent<Collider>()->attachedRigidbody(), body.GetComponent<Rigidbody>());
  EXPECT_EQ(bodyLog.events, (Events{"CollisionEnter ground"}));
  EXPECT_EQ(partLog.events, (Events{"CollisionEnter ground"}));
  EXPECT_NEAR(part.transform().position().y, 0.25f, 0.02f);  // the child collider carries the body
}

// An exit is owed only for a pair that was entered. The ball inside the zone causes one when it is
// destroyed, while the ball at x = 10 never touched the zone and must cause none.
TEST_F(ContactTest, DestroyingAnObjectSendsTheDueExitsOnly) {
  GameObject& zone = CreateGameObject("zone");
  zone.transform().SetLocalScale({4, 4, 4});
  zone.AddComponent<BoxCollider>().SetIsTrigger(true);
  auto& zoneLog = zone.AddComponent<ContactLog>();
  GameObject& inside = MakeBall({0, 0, 0}, 0.5f, "inside");
  // Without gravity both balls stay where they are, so nothing but Destroy can end or start a
  // contact.
  BodyOf(inside).SetUseGravity(false);
  GameObject& outside = MakeBall({10, 0, 0}, 0.5f, "outside");
  BodyOf(outside).SetUseGravity(false);
  engine.Ticks(3);
  ASSERT_EQ(zoneLog.events, (Events{"TriggerEnter inside"}));
  Destroy(&inside);
  // No tick lies between Destroy and this check: the exit is sent within the call, while the other
  // object's name can still be read.
  EXPECT_EQ(zoneLog.events, (Events{"TriggerEnter inside", "TriggerExit inside"}));
  Destroy(&outside);
  engine.Ticks(3);
  EXPECT_EQ(zoneLog.events, (Events{"TriggerEnter inside", "TriggerExit inside"}));
}

TEST_F(ContactTest, DeactivatingAndReactivatingExitsAndEntersAgain) {
  GameObject& ground = MakeGround();
  auto& groundLog = ground.AddComponent<ContactLog>();
  // With a radius of 0.25 the ball starts out touching the ground, so a few steps are enough for
  // the enter.
  GameObject& ball = MakeBall({0, 0.25f, 0}, 0.5f);
  auto& ballLog = ball.AddComponent<ContactLog>();
  engine.Ticks(5);
  ball.SetActive(false);
  engine.Ticks(5);
  ball.SetActive(true);
  engine.Ticks(5);
  EXPECT_EQ(groundLog.events, (Events{"CollisionEnter ball", "CollisionExit ball", "CollisionEnter ball"}));
  EXPECT_EQ(ballLog.events, (Events{"CollisionEnter ground", "CollisionEnter ground"}));  // inactive, it hears nothing
}

// Destroys its own object inside the callback; under the sanitizers this shows the world never
// touches the freed memory.
class SelfDestroyer : public Component {
 public:
  // The counter belongs to the test and must outlive the component, which is gone before the count
  // is read.
  explicit SelfDestroyer(int* calls) : calls_(calls) {}
  void OnCollisionEnter(const Collision&) override { Hit(); }
  void OnCollisionStay(const Collision&) override { Hit(); }
  void OnTriggerEnter(Collider&) override { Hit(); }

 private:
  void Hit() {
    // Counted before Destroy, because the component's own members must not be used once its object
    // is destroyed.
    ++*calls_;
    Destroy(&gameObject());
  }
  int* calls_;
};

TEST_F(ContactTest, ObjectDestroyedInsideItsOwnCallbackIsSafe) {
  MakeGround();
  GameObject& zone = CreateGameObject("zone");
  zone.transform().SetPosition({3, 1, 0});
  zone.AddComponent<BoxCollider>().SetIsTrigger(true);
  auto& zoneLog = zone.AddComponent<ContactLog>();
  int calls = 0;
  // Two components on each ball: the second must not be called once the first destroyed the object.
  for (float x : {-3.0f, 0.0f, 3.0f}) {
    // The ball at x = 3 meets the trigger zone at height 1 before it could reach the ground, so
    // both the trigger and the collision callbacks are covered.
    GameObject& ball = MakeBall({x, 1.5f, 0}, 0.5f);
    ball.AddComponent<SelfDestroyer>(&calls);
    ball.AddComponent<SelfDestroyer>(&calls);
  }
  engine.Ticks(100);
  // Three balls with two destroyers each could give 6 calls; 3 means that the second one was
  // passed over each time.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(zoneLog.events, (Events{"TriggerEnter ball", "TriggerExit ball"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 10, LayerMask::Everything).size() == 2);  // ground and zone
}

TEST_F(ContactTest, DisabledColliderLetsTheBallThroughUntilEnabledAgain) {
  GameObject& ground = MakeGround();
  auto& groundLog = ground.AddComponent<ContactLog>();
  GameObject& ball = MakeBall({0, 0.25f, 0}, 0.5f);
  engine.Ticks(5);
  // Put to sleep by hand, so that the check for being awake further down can pass only if taking
  // the ground away woke the ball.
  BodyOf(ball).Sleep();
  ground.GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(groundLog.events, (Events{"CollisionEnter ball", "CollisionExit ball"}));  // its object still listens
  EXPECT_FALSE(BodyOf(ball).IsSleeping());                                             // what rested on it falls
  engine.Ticks(20);
  EXPECT_LT(ball.transform().position().y, -0.3f);
  // The ray goes down at x = 3, beside the ball, so only the ground can answer it; a disabled
  // collider must be missing from queries too.
  EXPECT_FALSE(Physics::Raycast(Ray({3, 5, 0}, {0, -1, 0})));
  ground.GetComponent<Collider>()->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast(Ray({3, 5, 0}, {0, -1, 0})));
}

// A pair changes its kind without the objects moving apart. The old collision has to be closed
// with an exit before the trigger enter is sent, so a listener never sees both kinds open at once.
TEST_F(ContactTest, SwitchingToTriggerEndsTheContactAndStartsATriggerPair) {
  GameObject& ground = MakeGround();
  auto& groundLog = ground.AddComponent<ContactLog>();
  GameObject& ball = MakeBall({0, 0.25f, 0}, 0.5f);
  engine.Ticks(5);
  // A trigger is not held up by the ground, so gravity and any leftover speed are removed to keep
  // the ball overlapping it during the next steps.
  BodyOf(ball).SetUseGravity(false);
  BodyOf(ball).SetVelocity({0, 0, 0});
  ball.GetComponent<Collider>()->SetIsTrigger(true);
  engine.Ticks(5);
  EXPECT_EQ(groundLog.events, (Events{"CollisionEnter ball", "CollisionExit ball", "TriggerEnter ball"}));
}

}  // namespace
