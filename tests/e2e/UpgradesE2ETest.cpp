// Upgrades through the drawing screen of the real scene, played with the pointer: purchases for
// coins and for videos, what a stroke and a restart leave, and what the bought levels do in the
// fight the scripted player plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AutoPlayer.h"
#include "battle/ShootingSystem.h"
#include "daily/DailyMissionsData.h"
#include "drawing/BallsPool.h"
#include "framework/events/GameSignals.h"
#include "model/BallComponent.h"
#include "model/BallHealthComponent.h"
#include "model/BulletComponent.h"
#include "model/PlaneComponent.h"
#include "model/ShootingComponent.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Signals.h"
#include "platform/Time.h"
#include "upgrades/UpgradesSceneFixture.h"

namespace vendaloo::testing {
namespace {

class UpgradesE2ETest : public UpgradesSceneTest {
 protected:
  // A short stroke across the middle of the drawing, and its balls.
  void DrawStroke() {
    platform::PointerScript script;
    script.Press(0, {300, 770});
    for (int i = 1; i <= 20; ++i) script.Move(i, {300.0f + i * 20, 770});
    script.Release(21, {700, 770});
    engine.Module<platform::InputModule>().Play(script);
    engine.Ticks(60, kFrame);
  }
  static std::vector<int> Levels() {
    std::vector<int> levels;
    for (const char* key : {"ballHp", "ink", "ss", "dmg"}) levels.push_back(Button(key).Data()->Level);
    return levels;
  }
};

TEST_F(UpgradesE2ETest, CoinsThenVideosBuyLevelsAStrokeHidesTheRowAndARestartKeepsLevelsAndCoins) {
  StartLevel(Record(1, 400));
  int missions = 0;
  platform::SignalHub::Get<tovarn::DailyMissionSignal>().AddListener(
      [&](tovarn::EDailyMissionType type) { missions += type == tovarn::EDailyMissionType::Upgrade; });

  Press("ballHp");
  EXPECT_EQ(Player().Currencies.Money(), 280);
  EXPECT_EQ(missions, 1);
  Press("ballHp");
  EXPECT_EQ(Player().Currencies.Money(), 40);
  EXPECT_EQ(missions, 2);
  EXPECT_EQ(View("ballHp").levelText->text, "LVL 3");
  EXPECT_EQ(Stats().dictInt.at("ballHp").modifiers, std::vector<float>{1.3f}) << "one modifier, LVL 3's";
  EXPECT_EQ(StoredLevel("ballHp"), 3);
  // 40 coins pay for nothing, and level 3 is a video level anyway.
  for (const char* key : {"ballHp", "ink", "ss", "dmg"}) EXPECT_TRUE(View(key).ShowsRewarded()) << key;

  ads->rewardedWatched = false;
  Press("ballHp");
  engine.Ticks(3, kFrame);
  EXPECT_EQ(View("ballHp").levelText->text, "LVL 3");
  EXPECT_EQ(missions, 2);
  ads->rewardedWatched = true;
  Press("ballHp");
  engine.Ticks(3, kFrame);
  EXPECT_EQ(View("ballHp").levelText->text, "LVL 4");
  EXPECT_EQ(Player().Currencies.Money(), 40) << "a video costs no coins";
  EXPECT_EQ(missions, 3);
  EXPECT_EQ(StoredLevel("ballHp"), 4);

  DrawStroke();
  for (const auto& upgrade : Drawing().Upgrades) EXPECT_FALSE(upgrade->gameObject().activeInHierarchy());

  const std::vector<int> before = Levels();
  tovarn::Bootstrap::GameRestart(kGameSceneIndex);
  for (int frame = 0; frame < 200 && !Ready(); ++frame) engine.Tick(kFrame);
  ASSERT_TRUE(Ready());
  engine.Ticks(5, kFrame);
  EXPECT_EQ(Levels(), before);
  EXPECT_EQ(Player().Currencies.Money(), 40);
  EXPECT_TRUE(View("ballHp").ShowsRewarded());
  EXPECT_EQ(View("ballHp").levelText->text, "LVL 4");
}

TEST_F(UpgradesE2ETest, AnInkPurchaseRaisesTheBudgetAndTheBallPoolTheFirstStrokeFills) {
  StartLevel(Record(1, 150));
  EXPECT_EQ(Game().availableBallsCount, 157);
  Press("ink");
  EXPECT_EQ(View("ink").levelText->text, "LVL 2");
  EXPECT_EQ(Game().availableBallsCount, 165);
  DrawStroke();
  const auto* pool = platform::FindObjectOfType<BallsPool>(true);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->BallsPoolList().size(), 165u);
}

TEST_F(UpgradesE2ETest, TwoPurchasesCompleteTheStoredBuyTwoUpgradesMission) {
  platform::FakeClock clock;
  clock.SetLocal(2026, 12, 25, 10, 0, 0);
  platform::Clock::Use(&clock);
  const auto mission = [](int type, const std::string& title, int needed) {
    return platform::json::Json{{"type", type},
                                {"title", title},
                                {"rewardCount", 250},
                                {"missionCurrentCount", 0},
                                {"missionNeededCount", needed},
                                {"isCompleted", false},
                                {"isClaimed", false}};
  };
  platform::json::Json set = {
      {"currentMissions",
       {mission(0, "Win 3 levels", 3), mission(6, "Buy 2 upgrades", 2), mission(5, "Run out of ink twice", 2)}},
      {"mainMissionKey", "ballE2"},
      {"endTime", "12/26/2026 10:00:00"},
      {"isMissionsUnlocked", true}};
  platform::Prefs::SetString(kDailyMissionsKey, set.dump());
  // The daily missions open after the sixth win.
  StartLevel(Record(7, 400));
  const auto row = [] {
    return platform::json::Json::parse(platform::Prefs::GetString(kDailyMissionsKey))["currentMissions"][1];
  };
  Press("ballHp");
  EXPECT_EQ(row()["missionCurrentCount"], 1);
  EXPECT_FALSE(row()["isCompleted"].get<bool>());
  Press("ballHp");
  EXPECT_EQ(row()["missionCurrentCount"], 2);
  EXPECT_TRUE(row()["isCompleted"].get<bool>());
  EXPECT_EQ(Player().Currencies.Money(), 40);
  platform::Clock::Use(nullptr);
}

// What one fight shows of the player's stats, and of the enemy's side to compare.
struct FightStats {
  int inkBudget = 0;
  std::vector<float> playerHealth;  // of balls without a detail bonus
  std::vector<float> enemyHealth;
  float gunInterval = 0;  // seconds between two shots of the player's first gun
  float waitTime = 0;
  int playerDamage = 0;
  std::vector<int> enemyDamage;
};

class UpgradeEffectsE2ETest : public UpgradesE2ETest {
 protected:
  // The scripted player, with no coins to spend, plays the level of a player whose four
  // upgrades are all at `level`, until its first gun has fired twice.
  FightStats Fight(int level) {
    platform::Random::InitState(11);
    StartLevel(Record(2, 0, {{"ballHp", level}, {"ink", level}, {"ss", level}, {"dmg", level}}));
    FightStats seen;
    seen.inkBudget = Game().availableBallsCount;
    AutoPlayer player;
    player.steers = false;
    for (int frame = 0; frame < 3000 && tovarn::Bootstrap::GetCurrentGamestate() != tovarn::EGamestate::Game; ++frame) {
      player.BeforeFrame();
      engine.Tick(kFrame);
    }
    EXPECT_EQ(tovarn::Bootstrap::GetCurrentGamestate(), tovarn::EGamestate::Game);
    PlaneComponent& plane = *Game().playerPlane;
    for (const auto& ball : plane.ballsComponents)
      if (ball && ball->health) seen.playerHealth.push_back(ball->health->MaxHP());
    for (const auto& enemy : Game().enemiesPlanes)
      for (const auto& ball : enemy->ballsComponents)
        if (ball && ball->health) seen.enemyHealth.push_back(ball->health->MaxHP());
    if (plane.shootingComponents.empty() || !plane.shootingComponents[0]) {
      ADD_FAILURE() << "the player's fighter has no gun";
      return seen;
    }
    ShootingComponent& gun = *plane.shootingComponents[0];
    seen.waitTime = gun.WaitTime();
    std::vector<float> shots;
    gun.OnShot.Add(gun, [&shots] { shots.push_back(static_cast<float>(platform::Time::time)); });
    for (int frame = 0; frame < 500 && shots.size() < 3; ++frame) engine.Tick(kFrame);
    if (shots.size() >= 3) seen.gunInterval = shots[2] - shots[1];
    for (const auto& bullet : tovarn::Bootstrap::GetSystem<ShootingSystem>().bulletList) {
      if (!bullet) continue;
      if (bullet->planeIndex == 0) {
        seen.playerDamage = bullet->damage;
      } else {
        seen.enemyDamage.push_back(bullet->damage);
      }
    }
    return seen;
  }
};

TEST_F(UpgradeEffectsE2ETest, StoredLevelsRaiseThePlayersInkHealthFireRateAndDamageAndLeaveTheEnemyAlone) {
  const FightStats one = Fight(1);
  const FightStats four = Fight(4);
  EXPECT_EQ(one.inkBudget, 157);
  EXPECT_EQ(four.inkBudget, 180);
  // Balls far from any detail keep the wiring's health: 100 times the ball health stat.
  EXPECT_EQ(*std::min_element(one.playerHealth.begin(), one.playerHealth.end()), 110);
  EXPECT_EQ(*std::min_element(four.playerHealth.begin(), four.playerHealth.end()), 140);
  EXPECT_EQ(one.enemyHealth, four.enemyHealth);
  // A gun's timer counts whole frames and the frame that fires adds none: waitTime / rate, one
  // frame later, within a frame.
  EXPECT_NEAR(one.gunInterval, one.waitTime / 1.05f + kFrame, kFrame + 0.001f);
  EXPECT_NEAR(four.gunInterval, four.waitTime / 1.2f + kFrame, kFrame + 0.001f);
  EXPECT_LT(four.gunInterval, one.gunInterval);
  EXPECT_EQ(one.playerDamage, 43);
  EXPECT_EQ(four.playerDamage, 52);
  EXPECT_EQ(one.enemyDamage, four.enemyDamage);
}

}  // namespace
}  // namespace vendaloo::testing
