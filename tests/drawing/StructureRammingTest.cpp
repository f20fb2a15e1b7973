/*
 * Checks what a ball does when it hits another: whether the contact is recorded, whether it counts
 * as an enemy contact, and how much health the other ball loses. Most tests call OnCollisionEnter
 * and OnCollisionExit directly with a hand-made Collision and never tick the engine, so
 * overlapping start positions do not matter and no cooldown runs down. The last test lets two
 * moving balls meet in the physics instead, which also covers the layers and the callbacks on both
 * sides.
 */
#include <gtest/gtest.h>

#include "model/BallComponent.h"
#include "model/BallHealthComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/Prefab.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "scene/BallTemplate.h"
#include "scene/Layers.h"

using namespace platform;
using namespace vendaloo;

namespace {

constexpr float kHealth = 100;

class StructureRamming : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpLayers();
    ballTemplate = &RegisterBallTemplate();
  }

  PlaneComponent& Plane(int index, float ballDamageMultiplier = 1) {
    auto& plane = CreateGameObject("Plane" + std::to_string(index)).AddComponent<PlaneComponent>();
    plane.planeIndex = index;
    plane.ballDamageMultiplier = ballDamageMultiplier;
    return plane;
  }

  // The plane and the index are set separately, so a ball can belong to side 1 and still have no
  // fighter. Index 0 keeps the template's layer and other indexes go on the enemy layer. Each ball
  // starts ready to attack with full health, so a test only changes what it is about.
  BallComponent& Ball(PlaneComponent* plane, int planeIndex, int damage = 3, const glm::vec3& position = {}) {
    GameObject& object = Instantiate(*ballTemplate, nullptr, position);
    if (planeIndex != 0) object.SetLayer(kEnemyBallLayer);
    auto& ball = *object.GetComponent<BallComponent>();
    ball.SetPlane(plane);
    ball.SetPlaneIndex(planeIndex);
    ball.SetBallDamage(damage);
    ball.canBallAttack = true;
    ball.health->Init(nullptr, nullptr, kHealth);
    return ball;
  }

  // Describes the contact as the other ball's partner sees it. Only the object and the collider
  // are filled in.
  static Collision With(BallComponent& other) {
    Collision collision;
    collision.gameObject = other.gameObject();
    collision.collider = other.GetComponent<Collider>();
    return collision;
  }

  static float Lost(BallComponent& ball) { return kHealth - ball.health->CurrentHP(); }

  Engine engine;
  const Prefab* ballTemplate = nullptr;
};

TEST_F(StructureRamming, ReadyBallDealsItsDamageScaledByItsFighterAndWaits) {
  BallComponent& rammer = Ball(&Plane(1, 1.5f), 1, 3);
  BallComponent& target = Ball(nullptr, 0);
  // Starting above zero makes the later check for 0 show a real reset.
  rammer.SpendedForWaitingAttackTime = 0.7f;

  rammer.OnCollisionEnter(With(target));

  EXPECT_EQ(Lost(target), 4);  // 3 x 1.5 truncated
  EXPECT_TRUE(rammer.collisionWithEnemie);
  EXPECT_FALSE(rammer.canBallAttack);
  EXPECT_EQ(rammer.SpendedForWaitingAttackTime, 0);
  EXPECT_EQ(Lost(rammer), 0);  // only the ready side deals damage

  // A new contact during the cooldown deals nothing more.
  BallComponent& second = Ball(nullptr, 0, 3, {2, 0, 0});
  rammer.OnCollisionEnter(With(second));
  EXPECT_EQ(Lost(second), 0);
}

TEST_F(StructureRamming, CollisionsThatDealNoDamage) {
  struct Case {
    const char* what;
    bool targetSameFighter;
    bool rammerHasFighter;
    bool targetOnBallLayer;
    bool rammerReady;
    // Whether the contact enters the rammer's collisions. This is separate from the enemy flag:
    // touching a ball of the same fighter is recorded but not flagged.
    bool recorded;
    bool flagged;
  };
  const Case cases[] = {
      {"ball of the same fighter", true, true, true, true, true, false},
      {"rammer without a fighter", false, false, true, true, true, true},
      {"object off the ball layers", false, true, false, true, false, false},
      {"rammer not ready", false, true, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaneComponent& fighter = Plane(1);
    BallComponent& rammer = Ball(c.rammerHasFighter ? &fighter : nullptr, 1);
    rammer.canBallAttack = c.rammerReady;
    // The target has no plane in any case, so belonging to the same fighter is expressed by an
    // equal plane index alone.
    BallComponent& target = Ball(nullptr, c.targetSameFighter ? 1 : 0);
    if (!c.targetOnBallLayer) target.gameObject().SetLayer(0);

    rammer.OnCollisionEnter(With(target));

    EXPECT_EQ(Lost(target), 0);
    EXPECT_EQ(rammer.collisions.size(), c.recorded ? 1u : 0u);
    EXPECT_EQ(rammer.collisionWithEnemie, c.flagged);
  }
}

TEST_F(StructureRamming, ExitFindsItsEnterSoContactsNeverPileUp) {
  BallComponent& ball = Ball(nullptr, 1);
  BallComponent& other = Ball(nullptr, 0);
  for (int touch = 0; touch < 5; ++touch) {
    // A ball that is not ready records no contact, so readiness is restored before each touch.
    ball.canBallAttack = true;
    ball.OnCollisionEnter(With(other));
    ball.OnCollisionEnter(With(other));  // the same contact again is not a second record
    EXPECT_EQ(ball.collisions.size(), 1u);
    EXPECT_TRUE(ball.collisionWithEnemie);
    // With builds a new Collision each time, so the exit has to be matched to its enter by what
    // the Collision refers to.
    ball.OnCollisionExit(With(other));
    EXPECT_TRUE(ball.collisions.empty());
    EXPECT_FALSE(ball.collisionWithEnemie);
  }
}

TEST_F(StructureRamming, BallsOfTwoFightersMeetingInTheWorldHitEachOtherOnce) {
  // The balls start 1 apart and close at 4 units a second. The unequal damages show who hit whom,
  // and a second hit would show as 20 or 14.
  BallComponent& left = Ball(&Plane(0), 0, 10, {-0.5f, 0, 0});
  BallComponent& right = Ball(&Plane(1), 1, 7, {0.5f, 0, 0});
  left.GetComponent<Rigidbody>()->SetVelocity({2, 0, 0});
  right.GetComponent<Rigidbody>()->SetVelocity({-2, 0, 0});
  engine.Ticks(50);
  EXPECT_EQ(Lost(right), 10);
  EXPECT_EQ(Lost(left), 7);
}

}  // namespace
