// A fight of the real scene, headless: health at the start, bursts that cut a spur off the
// player's fighter and the neck of the enemy's character, and what falls after.
#include <gtest/gtest.h>

#include "BattleRun.h"
#include "model/BallHealthComponent.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/physics/FixedJoint.h"
#include "scene/GameConfigAsset.h"

namespace vendaloo::e2e {
namespace {

class BattleE2ETest : public ::testing::Test {
 protected:
  BattleE2ETest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    run.StartLevel();
  }

  static bool Falling(const platform::Ref<BallComponent>& ball) { return ball->Rb()->useGravity(); }

  platform::Engine engine{platform::EngineOptions{.headless = true}};
  BattleRun run{engine};
};

TEST_F(BattleE2ETest, BurstsCutTheSpurOffThePlayerAndDropTheEnemysCharacter) {
  BattleRun::NeckEnemy enemy = run.BuildNeckEnemy();
  BattleRun::BuildGround();
  run.DrawFighterWithSpur();
  PlaneComponent& player = BattleRun::Player();
  std::vector<platform::Ref<BallComponent>> joining;
  platform::Ref<ItemComponent> detail;
  run.Launch([&] {
    joining = run.JoiningBalls();
    ASSERT_EQ(joining.size(), 2u) << "the spur hangs on two balls";
    detail = run.DropDetail(*joining[0]);
    // No gunfire: a bullet into a pilot would end the match this test watches the middle of.
    for (const auto& plane : BattleRun::Game().allPlanes)
      if (plane) plane->shootingComponents.clear();
  });
  ASSERT_EQ(tovarn::Bootstrap::GetCurrentGamestate(), tovarn::EGamestate::Game);
  ASSERT_EQ(joining.size(), 2u);

  // Health: 110 (100 and the ball health upgrade at level 1), 210 within 2 units of the detail,
  // enemies 80.
  const glm::vec3 detailAt = detail->transform().position();
  for (const auto& ball : player.ballsComponents) {
    const float distance = glm::distance(ball->transform().position(), detailAt);
    if (distance < 1.95f) {
      EXPECT_EQ(ball->health->MaxHP(), 210) << distance;
    } else if (distance > 2.2f) {
      EXPECT_EQ(ball->health->MaxHP(), 110) << distance;
    }
  }
  for (const auto& ball : enemy.plane->ballsComponents) EXPECT_EQ(ball->health->MaxHP(), 80);

  run.Seconds(0.5f);  // past the start's second walk
  const std::vector<platform::Ref<BallComponent>> spur = run.Spur();
  const platform::Ref<BallComponent> tip = spur.back();
  const glm::vec3 tipAt = tip->transform().position();
  const glm::vec3 characterAt = player.characterComponent->transform().position();
  for (const auto& ball : spur) EXPECT_FALSE(Falling(ball));

  // Burst the two joining balls, 0.1 s apart.
  for (const auto& ball : joining) {
    const int setsBefore = BattleRun::ActiveFragmentSets(0);
    EXPECT_TRUE(ball->AddDamage(1000));
    EXPECT_EQ(BattleRun::ActiveFragmentSets(0), setsBefore + 1) << "one fragment set a burst";
    EXPECT_EQ(std::count(player.ballsComponents.begin(), player.ballsComponents.end(), ball), 0);
    EXPECT_TRUE(ball->contactingElementsList.empty());
    EXPECT_TRUE(ball->gameObject().GetComponents<platform::FixedJoint>().empty());
    if (&ball == &joining.front()) run.Seconds(0.1f);
  }
  EXPECT_EQ(detail->transform().parent(), nullptr) << "the detail drops";
  EXPECT_FALSE(detail->GetComponent<platform::Rigidbody>()->isKinematic());

  // One walk, 0.3 s after the second burst: none ran 0.3 s after the first.
  run.Seconds(0.24f);
  EXPECT_FALSE(Falling(tip));
  run.Seconds(0.08f);
  EXPECT_TRUE(Falling(tip));
  EXPECT_TRUE(joining[1]->gameObject().activeSelf());
  run.Seconds(0.14f);  // 0.46 s after the second burst
  for (const auto& ball : joining) EXPECT_FALSE(ball->gameObject().activeSelf());

  run.Seconds(1.5f);
  EXPECT_LT(tip->transform().position().y, tipAt.y - 2) << "the spur falls";
  EXPECT_LT(glm::distance(player.characterComponent->transform().position(), characterAt), 0.05f);
  EXPECT_TRUE(player.characterComponent->Rb()->isKinematic()) << "the fighter holds";
  EXPECT_TRUE(player.characterComponent->wasCheckedVertical);

  // The enemy's neck: the character turns dynamic 0.3 s later and reaches the ground.
  CharacterComponent& pilot = *enemy.character;
  EXPECT_TRUE(enemy.neck[1]->AddDamage(1000));
  run.Seconds(0.26f);
  EXPECT_TRUE(pilot.Rb()->isKinematic());
  run.Seconds(0.06f);
  EXPECT_FALSE(pilot.Rb()->isKinematic());
  EXPECT_TRUE(pilot.Rb()->useGravity());
  run.RunUntil([&] { return pilot.transform().position().y < kGroundYPosition + 0.6f; }, 200);
  run.Seconds(1);
  EXPECT_LT(pilot.transform().position().y, kGroundYPosition + 0.6f);
  EXPECT_GT(pilot.transform().position().y, kGroundYPosition) << "on the ground, not through it";
  EXPECT_FALSE(enemy.rotor->Rb()->useGravity()) << "the rotor keeps flying";
}

// A health changed to 0 at run time (the tuning panel can) slips past the start-up check.
TEST_F(BattleE2ETest, ABrokenHealthAtFightStartIsAnErrorAndTheFightGoesOnWithTheRecordUntouched) {
  // The asset lives for the whole run: its value comes back however the test ends.
  struct Restore {
    tovarn::Properties& properties;
    int health;
    ~Restore() { properties.PlayerBallHP(health); }
  } restore{GameConfigAsset()->Properties(), GameConfigAsset()->Properties().PlayerBallHP()};
  restore.properties.PlayerBallHP(0);
  run.BuildNeckEnemy();
  run.DrawFighterWithSpur();
  const std::string record = platform::Prefs::GetString("saveKey");
  platform::LogCapture log;
  run.Launch();

  EXPECT_TRUE(log.Contains("GameConfig: properties.playerBallHP: must be above 0, is 0", platform::LogLevel::Error));
  ASSERT_EQ(tovarn::Bootstrap::GetCurrentGamestate(), tovarn::EGamestate::Game);
  BallComponent& ball = *BattleRun::Player().ballsComponents.front();
  EXPECT_GT(ball.health->CurrentHP(), 0);
  EXPECT_TRUE(ball.AddDamage(1000));
  run.Seconds(0.5f);
  EXPECT_EQ(platform::Prefs::GetString("saveKey"), record);
}

}  // namespace
}  // namespace vendaloo::e2e
