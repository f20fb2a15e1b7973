// Ball health at fight start and under damage: the health of each side, the bonus near details,
// damage below zero and damage to a dead ball.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/AddHeealthToBallsnearItemsSystem.h"
#include "battle/BallSignalsInjectionSystem.h"
#include "battle/PrepareMovingSystem.h"
#include "framework/events/GameSignals.h"
#include "model/ItemComponent.h"

namespace vendaloo::testing {
namespace {

// Checks how the wiring gives balls their health and how damage changes it. Each test builds
// fighters and balls first, then runs the wiring systems, which take a ball's health from the
// config by the side it belongs to. After that AddDamage drives the checks: its result says
// whether the ball is dead, the health component holds the points, and the two vectors keep what
// the shared signals brought. Tests that look at those vectors subscribe before the first hit, as
// earlier signals would be missed.
class BallHealthTest : public BattleTest {
 protected:
  // One damage signal as it arrived. left is the share of the maximum health that remains, not a
  // number of points, and it can be negative.
  struct Received {
    BallHealthComponent* health;
    float amount;
    float left;
  };

  // The hub keeps one signal per type, so hits on different balls land in the same vectors; the
  // health pointer tells them apart.
  void ListenToSignals() {
    platform::SignalHub::Get<tovarn::BallReceivedDamageSignal>().AddListener(
        [this](BallHealthComponent* health, float amount, float left) {
          damages.push_back({health, amount, left});
        });
    platform::SignalHub::Get<tovarn::BallReachedZeroHPSignal>().AddListener(
        [this](BallHealthComponent* health) { zeros.push_back(health); });
  }

  void WireBalls() {
    AddSystem<PrepareMovingSystem>().OnInit();
    AddSystem<BallSignalsInjectionSystem>().OnInit();
  }

  // A detail without a body of its own: its collider becomes part of the ball's body.
  ItemComponent& Detail(BallComponent& on) {
    platform::GameObject& object = platform::CreateGameObject("Gun", &on.transform());
    object.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(0.2f));
    auto& item = object.AddComponent<ItemComponent>();
    // The item is listed with the player's plane whichever ball carries it, so a player must exist
    // before this is called.
    game->playerPlane->Add(item);
    return item;
  }

  std::vector<Received> damages;
  std::vector<BallHealthComponent*> zeros;
};

TEST_F(BallHealthTest, EachSideStartsWithItsHealthAndTheSignalsAreShared) {
  PlaneComponent& playerPlane = Fighter("Player");
  BallComponent& own = Ball(playerPlane, {});
  // The order of the Fighter calls picks the health: the first is the player with 100, the first
  // enemy gets the bot's 80, and a further enemy the small bot's 50.
  BallComponent& bot = Ball(Fighter("Bot", {14, 0, 0}), {});
  BallComponent& small = Ball(Fighter("Small", {20, 0, 0}), {});
  ListenToSignals();
  WireBalls();

  EXPECT_EQ(own.health->MaxHP(), 100);
  EXPECT_EQ(bot.health->MaxHP(), 80);
  EXPECT_EQ(small.health->CurrentHP(), 50);
  EXPECT_EQ(game->BallSignals.BallReceivedDamageSignal, &platform::SignalHub::Get<tovarn::BallReceivedDamageSignal>());
  EXPECT_EQ(game->BallSignals.BallReachedZeroHPSignal, &platform::SignalHub::Get<tovarn::BallReachedZeroHPSignal>());

  EXPECT_FALSE(bot.AddDamage(30));
  ASSERT_EQ(damages.size(), 1u);
  EXPECT_EQ(damages[0].health, bot.health.Get());
  EXPECT_FLOAT_EQ(damages[0].left, 50.0f / 80.0f);
  EXPECT_TRUE(zeros.empty());
}

TEST_F(BallHealthTest, DamageBelowZeroLeavesNoHealthAndANegativeFraction) {
  BallComponent& ball = Ball(Fighter("Player"), {});
  ListenToSignals();
  WireBalls();

  EXPECT_TRUE(ball.AddDamage(130));
  EXPECT_EQ(ball.health->CurrentHP(), 0);
  EXPECT_TRUE(ball.health->IsDead());
  ASSERT_EQ(damages.size(), 1u);
  // The stored health stops at 0, but the signal carries the share before that limit: (100 - 130)
  // / 100 = -0.3.
  EXPECT_FLOAT_EQ(damages[0].left, -0.3f);
  ASSERT_EQ(zeros.size(), 1u);
  EXPECT_EQ(zeros[0], ball.health.Get());
}

// A dead ball stays hittable while it vanishes; hitting it again must not burst it again.
TEST_F(BallHealthTest, DamageToADeadBallChangesNothingAndRaisesNoSignal) {
  BallComponent& ball = Ball(Fighter("Player"), {});
  ListenToSignals();
  WireBalls();
  ASSERT_TRUE(ball.AddDamage(100));
  // The killing hit raised both signals; they are dropped here so that the checks below see only
  // the second hit.
  damages.clear();
  zeros.clear();

  EXPECT_TRUE(ball.AddDamage(10)) << "still reported dead";
  EXPECT_EQ(ball.health->CurrentHP(), 0);
  EXPECT_TRUE(damages.empty());
  EXPECT_TRUE(zeros.empty());
}

TEST_F(BallHealthTest, PlayerBallsNearDetailsGainHealthOncePerDetail) {
  PlaneComponent& playerPlane = Fighter("Player");
  // The details sit at x = -1.5 and x = 1.5, and each one in reach adds 100. This ball is 1.5 from
  // both, so 100 + 2 * 100 = 300. The ball at -1.8 is 0.3 from one and 3.3 from the other and gets
  // 200; a holder is 3 from the opposite detail, which is too far.
  BallComponent& between = Ball(playerPlane, {0, 0, 0});
  BallComponent& nearOne = Ball(playerPlane, {-1.8f, 0, 0});
  BallComponent& far = Ball(playerPlane, {0, 3.5f, 0});
  BallComponent& leftHolder = Ball(playerPlane, {-1.5f, 0, 0});
  BallComponent& rightHolder = Ball(playerPlane, {1.5f, 0, 0});
  PlaneComponent& enemy = Fighter("Enemy", {1.5f, -1, 0});  // an enemy ball within reach of a detail
  BallComponent& enemyBall = Ball(enemy, {});
  Detail(leftHolder);
  Detail(rightHolder);
  Frames(1);
  WireBalls();
  // The bonus comes on top of the health that the wiring gives, so the wiring runs first.
  AddSystem<AddHeealthToBallsnearItemsSystem>().OnInit();

  struct Case {
    const char* name;
    BallComponent* ball;
    float health;
  };
  for (const Case& c : {Case{"between both details", &between, 300}, Case{"near one detail", &nearOne, 200},
                        Case{"carrying a detail", &leftHolder, 200}, Case{"far from both", &far, 100},
                        Case{"enemy ball", &enemyBall, 80}}) {
    EXPECT_EQ(c.ball->health->MaxHP(), c.health) << c.name;
    EXPECT_EQ(c.ball->health->CurrentHP(), c.health) << c.name;
  }
}

TEST_F(BallHealthTest, HealthOfZeroOrBelowIsAnErrorNamingTheFieldAndTheFightGoesOn) {
  struct Case {
    int player, bot, small;
    const char* field;
  };
  for (const Case& c :
       {Case{0, 80, 50, "GameConfig: properties.playerBallHP"}, Case{100, -5, 50, "GameConfig: properties.botBallHP"},
        Case{100, 80, 0, "GameConfig: properties.smallBotBallHP"}}) {
    tovarn::Properties& hp = config->Properties();
    hp.PlayerBallHP(c.player);
    hp.BotBallHP(c.bot);
    hp.SmallBotBallHP(c.small);
    // With fresh records the next fighter becomes the player again, and the fighters of the
    // previous case are no longer listed.
    game = std::make_shared<tovarn::GameData>();
    BallComponent& ball = Ball(Fighter("Player"), {});
    platform::LogCapture log;
    WireBalls();
    EXPECT_EQ(Errors(log, c.field), 1) << c.field;
    // The first count finds the bad field; this one shows that the two good fields raise no error.
    // Only a player is built, so the bot fields are checked even without a bot.
    EXPECT_EQ(Errors(log, "GameConfig"), 1) << c.field;
    EXPECT_GT(ball.health->CurrentHP(), 0) << "a ball is never born dead";
  }
}

TEST_F(BallHealthTest, ABallWithoutHealthIsAnErrorAndTakesNoDamage) {
  PlaneComponent& playerPlane = Fighter("Player");
  BallComponent& ball = Ball(playerPlane, {});
  platform::Destroy(ball.health.Get());
  ball.gameObject().name = "BallWithoutHealth";
  platform::LogCapture log;
  WireBalls();
  EXPECT_EQ(Errors(log, "BallWithoutHealth: BallHealthComponent"), 1);
  // 500 is more than any health in the config, yet the ball is not reported dead, because there is
  // no health to take it from.
  EXPECT_FALSE(ball.AddDamage(500));
}

}  // namespace
}  // namespace vendaloo::testing
