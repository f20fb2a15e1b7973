// A ball at zero health bursts: it leaves its fighter and the joint graph, drops its detail, asks
// for a walk and fragments, requests its effect, hides, and switches off a little later.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BallDestroySystem.h"
#include "battle/BallSignalsInjectionSystem.h"
#include "battle/PrepareMovingSystem.h"
#include "platform/physics/FixedJoint.h"
#include "platform/render/MeshRenderer.h"

namespace vendaloo::testing {
namespace {

// Records the walk requests and effect requests that a burst sends out, so the tests can count
// them and read their arguments. Each test builds its fighters and balls first, calls StartFight
// and then damages a ball directly.
class BallBurstTest : public BattleTest {
 protected:
  BallBurstTest() {
    events->OnCheckBalls.Add([this](int index, glm::vec3 position) { checks.push_back({index, position}); });
    events->OnSpawnVFX.Add([this](platform::Transform* parent, tovarn::EVFXType type, bool) {
      effects.push_back({parent, type});
    });
  }
  void StartFight() {
    AddSystem<PrepareMovingSystem>().OnInit();
    AddSystem<BallSignalsInjectionSystem>().OnInit();
    AddSystem<BallDestroySystem>().OnInit();
  }
  // A detail as the details menu leaves it: a child of the ball with a body of its own.
  platform::GameObject& Detail(BallComponent& on) {
    // The detail gets a kinematic body here, so the burst test can see it turn into a falling one.
    platform::GameObject& detail = platform::CreateGameObject("Detail", &on.transform());
    detail.SetLayer(kDetailsLayer);
    Kinematic(detail, glm::vec3(0.2f));
    return detail;
  }
  // Counts the joint components themselves; the contact lists are separate records, and a burst
  // has to clear both.
  static size_t Joints(PlaneElementComponent& element) {
    return element.gameObject().GetComponents<platform::FixedJoint>().size();
  }

  struct Check {
    int index;
    glm::vec3 position;
  };
  struct Effect {
    platform::Transform* parent;
    tovarn::EVFXType type;
  };
  std::vector<Check> checks;
  std::vector<Effect> effects;
};

TEST_F(BallBurstTest, ABurstBallLeavesItsFighterAndItsJointsAndDropsItsDetail) {
  PlaneComponent& playerPlane = Fighter("Player");
  std::vector<BallComponent*> balls = Row(playerPlane, {}, 3);
  // The balls are linked 0-1-2, so losing the middle one cuts both links and leaves each neighbour
  // without a partner.
  Chain({balls[0], balls[1], balls[2]});
  platform::GameObject& detail = Detail(*balls[1]);
  StartFight();
  std::vector<glm::vec3> explosions;
  balls[1]->OnExplosion = [&](const glm::vec3& at) { explosions.push_back(at); };
  // Read before the damage, because the burst ball falls under gravity afterwards.
  const glm::vec3 where = balls[1]->transform().position();

  // The checks below all need the burst, so the test stops here if the damage was not enough. No
  // frame runs before them: the burst has to finish inside this call.
  ASSERT_TRUE(balls[1]->AddDamage(100));

  EXPECT_EQ(playerPlane.ballsComponents.size(), 2u);
  EXPECT_TRUE(balls[1]->contactingElementsList.empty());
  EXPECT_EQ(Joints(*balls[1]), 0u);
  EXPECT_TRUE(balls[0]->contactingElementsList.empty());
  EXPECT_EQ(Joints(*balls[0]), 0u);
  EXPECT_EQ(balls[2]->contactingElementsDictionary.size(), 0u);
  // The detail must be let go completely: no parent, gravity on and no longer kinematic, otherwise
  // it would hang in the air or vanish with the ball.
  EXPECT_EQ(detail.transform().parent(), nullptr);
  auto* detailBody = detail.GetComponent<platform::Rigidbody>();
  EXPECT_TRUE(detailBody->useGravity());
  EXPECT_FALSE(detailBody->isKinematic());
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].index, 0);
  EXPECT_EQ(checks[0].position, where);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].type, tovarn::EVFXType::PlayerBallExplosion);
  EXPECT_EQ(effects[0].parent, &balls[1]->transform());
  EXPECT_TRUE(balls[1]->goingToRemove);
  EXPECT_TRUE(balls[1]->Rb()->useGravity());
  // Only the renderer is off at this point; the object itself stays active for the delay tested
  // below.
  EXPECT_FALSE(balls[1]->GetComponent<platform::MeshRenderer>()->enabled());
  ASSERT_EQ(explosions.size(), 1u);
  EXPECT_EQ(explosions[0], where);

  // The two waits lie on either side of the 0.45 s delay: still active at 0.40 s, off at 0.46 s.
  Seconds(0.4f);
  EXPECT_TRUE(balls[1]->gameObject().activeSelf());
  Seconds(0.06f);
  EXPECT_FALSE(balls[1]->gameObject().activeSelf()) << "switched off 0.45 s after the burst";
}

// Until it switches off, a burst ball can still be hit; it must not burst a second time.
TEST_F(BallBurstTest, HittingABurstBallAgainDoesNothing) {
  // Not used by name, but it takes plane index 0, so the enemy made next gets the index 1 expected
  // below.
  Fighter("Player");
  PlaneComponent& enemy = Fighter("Enemy", {14, 0, 0});
  BallComponent& ball = Ball(enemy, {});
  StartFight();
  int explosions = 0;
  ball.OnExplosion = [&](const glm::vec3&) { ++explosions; };
  ASSERT_TRUE(ball.AddDamage(80));
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].type, tovarn::EVFXType::EnemieBallExplosion);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].index, 1);

  // Well short of the 0.45 s after which the ball switches off, so the second hit still meets an
  // active ball.
  Seconds(0.2f);
  // The call still answers true for a burst ball, so the counts below, not the result, show that
  // nothing happened twice.
  EXPECT_TRUE(ball.AddDamage(10));
  EXPECT_EQ(checks.size(), 1u);
  EXPECT_EQ(effects.size(), 1u);
  EXPECT_EQ(explosions, 1);
}

// After a win the hover hangs the player's balls on its character.
TEST_F(BallBurstTest, ABallHungOnTheCharacterStillLeavesItsFighter) {
  PlaneComponent& playerPlane = Fighter("Player");
  BallComponent& ball = Ball(playerPlane, {});
  CharacterComponent& character = Character(playerPlane, {0, 1, 0});
  // The plane is no longer the ball's direct parent, so looking one step up would not find the
  // fighter.
  ball.transform().SetParent(&character.transform(), true);
  StartFight();
  platform::LogCapture log;
  ASSERT_TRUE(ball.AddDamage(100));
  EXPECT_TRUE(playerPlane.ballsComponents.empty());
  EXPECT_EQ(Errors(log, "BallDestroySystem"), 0);
  ASSERT_EQ(checks.size(), 1u);
}

TEST_F(BallBurstTest, ABallUnderNoFighterIsAnErrorNamingItAndStillBursts) {
  PlaneComponent& playerPlane = Fighter("Player");
  BallComponent& ball = Ball(playerPlane, {});
  // With no parent there is no fighter to be found above the ball; the name set next lets the test
  // find the error that reports it.
  ball.transform().SetParent(nullptr, true);
  ball.gameObject().name = "StrayBall";
  StartFight();
  platform::LogCapture log;
  ASSERT_TRUE(ball.AddDamage(100));
  EXPECT_EQ(Errors(log, "StrayBall"), 1);
  ASSERT_EQ(checks.size(), 1u);
  // The walk request still goes out, with index 0, although the ball belongs to no plane.
  EXPECT_EQ(checks[0].index, 0);
  EXPECT_FALSE(ball.GetComponent<platform::MeshRenderer>()->enabled());
  // Past the 0.45 s delay, so the switch-off has to work without a fighter too.
  Seconds(0.5f);
  EXPECT_FALSE(ball.gameObject().activeSelf());
}

}  // namespace
}  // namespace vendaloo::testing
