// Fragment sets: made once per fighter at fight start, reused round robin by the bursts.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BallBreakingSystem.h"
#include "platform/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "scene/BreakingBallTemplate.h"

namespace vendaloo::testing {
namespace {

// Sets up two fighters, the player with plane index 0 and the enemy with index 1, so each test can
// compare two queues. The fixed random seed makes the speeds of the fragments repeatable.
class BallBreakingTest : public BattleTest {
 protected:
  BallBreakingTest() {
    platform::Random::InitState(7);
    Fighter("Player");
    Fighter("Enemy", {14, 0, 0});
  }
  // Returns the system filled in but not started: a test calls OnInit itself and may first spoil a
  // field.
  BallBreakingSystem& Breaking(int count = 2) {
    auto& breaking = AddSystem<BallBreakingSystem>();
    breaking._breakingBallPrefab = &RegisterBreakingBallTemplate();
    breaking._count = count;
    breaking._playerMallMat = playerMaterial;
    breaking._enemieBallMat = enemyMaterial;
    breaking._minExplosionValue = 3;
    breaking._maxExplosionValue = 6;
    // With VelocityChange the explosion value acts as a speed whatever the mass, so the burst test
    // can compare speeds with 3 and 6 directly.
    breaking._forceMode = platform::ForceMode::VelocityChange;
    return breaking;
  }
  // Looks at the first fragment only, which stands for its whole set.
  static std::shared_ptr<platform::Material> Worn(platform::GameObject& set) {
    return set.transform().GetChild(0)->gameObject().GetComponent<platform::MeshRenderer>()->sharedMaterial();
  }

  std::shared_ptr<platform::Material> playerMaterial = std::make_shared<platform::Material>("Standard");
  std::shared_ptr<platform::Material> enemyMaterial = std::make_shared<platform::Material>("Standard");
};

TEST_F(BallBreakingTest, EachFighterHasItsSetsInItsSidesMaterial) {
  BallBreakingSystem& breaking = Breaking(3);
  breaking.OnInit();
  for (int index : {0, 1}) {
    ASSERT_EQ(breaking.Queue(index).size(), 3u);
    for (const auto& set : breaking.Queue(index)) {
      EXPECT_FALSE(set->activeSelf());
      EXPECT_EQ(set->transform().childCount(), 8);
      // Compares pointers, so the fragments must wear the very material object and not an equal
      // copy.
      EXPECT_EQ(Worn(*set), index == 0 ? playerMaterial : enemyMaterial);
      EXPECT_EQ(set->transform().parent()->gameObject().name, "BreakingBalls");
    }
  }
  // No fighter has index 2; asking for its queue gives an empty one.
  EXPECT_TRUE(breaking.Queue(2).empty());
}

TEST_F(BallBreakingTest, ABurstThrowsTheOldestSetApartAtTheBallAndTheNextAfterTheLastReusesIt) {
  BallBreakingSystem& breaking = Breaking(2);
  breaking.OnInit();
  // Held by its own reference, because the queue's order changes with each burst.
  const platform::Ref<platform::GameObject> oldest = breaking.Queue(1).front();
  const glm::vec3 start = oldest->transform().GetChild(3)->localPosition();

  events->CheckBalls(1, {14, 1, 0});
  EXPECT_TRUE(oldest->activeSelf());
  EXPECT_EQ(oldest->transform().position(), glm::vec3(14, 1, 0));
  EXPECT_EQ(breaking.Queue(1).back(), oldest) << "back at the tail";
  // One frame lets the physics act on the throw; the 0.3 of slack below allows for what that frame
  // changes in the speed.
  Frames(1);
  for (platform::Transform* child : oldest->transform().children()) {
    const float speed = glm::length(child->gameObject().GetComponent<platform::Rigidbody>()->velocity());
    EXPECT_GE(speed, 3 - 0.3f);
    EXPECT_LE(speed, 6 + 0.3f);
  }
  Frames(20);
  EXPECT_GT(glm::distance(oldest->transform().GetChild(3)->localPosition(), start), 0.1f);

  // With sets A and B the queue runs A B, then B A after the first burst and A B after the second,
  // so the third burst takes A again.
  events->CheckBalls(1, {15, 2, 0});
  EXPECT_NE(breaking.Queue(1).back(), oldest);
  EXPECT_TRUE(oldest->activeSelf()) << "two bursts show at once";
  events->CheckBalls(1, {16, 3, 0});
  EXPECT_EQ(oldest->transform().position(), glm::vec3(16, 3, 0)) << "the third burst jumps the oldest set";
  // No frame has run since the third burst, so the fragment still stands exactly where the reset
  // put it.
  EXPECT_EQ(oldest->transform().GetChild(3)->localPosition(), start) << "put back together first";
  EXPECT_FALSE(breaking.Queue(0).front()->activeSelf()) << "other fighters' sets stay put";
}

TEST_F(BallBreakingTest, ABurstForAPlaneIndexWithoutAQueueIsAnErrorAndTheFightGoesOn) {
  BallBreakingSystem& breaking = Breaking(2);
  breaking.OnInit();
  // Capturing starts after OnInit, so only messages from the bursts are counted.
  platform::LogCapture log;
  events->CheckBalls(4, {});
  EXPECT_EQ(Errors(log, "plane index 4"), 1);
  // A valid index must still work after the refused one.
  events->CheckBalls(0, {1, 0, 0});
  EXPECT_TRUE(breaking.Queue(0).back()->activeSelf());
}

TEST_F(BallBreakingTest, ContentThatCannotMakeSetsIsAnErrorNamingTheField) {
  // The builder adds nothing, so an instance of this prefab has no children to throw.
  const platform::Prefab& childless = platform::PrefabRegistry::Register("Childless", [](platform::GameObject&) {});
  struct Case {
    const char* error;
    const platform::Prefab* prefab;
    int count;
  };
  // Each case spoils one thing and keeps the others usable: no prefab, a count of 0, then a prefab
  // without fragments.
  for (const Case& c : {Case{"BallBreakingSystem: _breakingBallPrefab", nullptr, 6},
                        Case{"BallBreakingSystem: _count", &RegisterBreakingBallTemplate(), 0},
                        Case{"Childless: children", &childless, 6}}) {
    BallBreakingSystem& breaking = Breaking(c.count);
    breaking._breakingBallPrefab = c.prefab;
    platform::LogCapture log;
    breaking.OnInit();
    EXPECT_EQ(Errors(log, c.error), 1) << c.error;
    EXPECT_TRUE(breaking.Queue(0).empty()) << c.error;
    // The queue is empty after the failed start, yet a burst must not add an error of its own.
    events->CheckBalls(0, {});
    EXPECT_EQ(Errors(log, "plane index"), 0) << "reported once, at the start";
    // Takes this pass's system away, so the next pass tests only its own.
    platform::Destroy(&breaking.gameObject());
  }
}

}  // namespace
}  // namespace vendaloo::testing
