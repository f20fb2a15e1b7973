// Upgrade buttons in the real scene: what they show, what a press buys in each mode, balance and
// video answer, and what a stored record that cannot be used becomes.
#include <gtest/gtest.h>

#include "framework/events/EventManager.h"
#include "framework/events/GameSignals.h"
#include "platform/GameObject.h"
#include "platform/Signals.h"
#include "platform/ui/Button.h"
#include "upgrades/UpgradesSceneFixture.h"

namespace vendaloo::testing {
namespace {

// Presses upgrade buttons in the loaded level and follows a purchase through the button, its view,
// the balance, the stat registry and the stored record. StartLevel seeds the record and loads the
// scene, Count then attaches the listeners, and Press taps whichever plate is showing. Two rules
// decide the mode: a level divisible by three asks for a video, and so does a price above the
// balance. The later tests cover how stored records are repaired on loading and when the buttons
// are visible.
class UpgradeTest : public UpgradesSceneTest {
 protected:
  // Counts saves and Upgrade mission signals from now on.
  void Count() {
    tovarn::Bootstrap::OnSaveEvent.Add([this] { ++saves; });
    platform::SignalHub::Get<tovarn::DailyMissionSignal>().AddListener(
        [this](tovarn::EDailyMissionType type) { missions += type == tovarn::EDailyMissionType::Upgrade; });
  }
  int saves = 0;
  int missions = 0;
};

TEST_F(UpgradeTest, ANewPlayerSeesEveryUpgradeAtLevelOneAndCoinsBuyTheNextLevel) {
  StartLevel(Record(1, 400));
  for (const auto& [key, price] : {std::pair{"ballHp", "120"}, {"ink", "150"}, {"ss", "180"}, {"dmg", "200"}}) {
    EXPECT_TRUE(Button(key).gameObject().activeInHierarchy()) << key;
    EXPECT_EQ(View(key).levelText->text, "LVL 1") << key;
    EXPECT_EQ(View(key).priceText->text, price) << key;
    EXPECT_FALSE(View(key).ShowsRewarded()) << key;
  }
  EXPECT_EQ(View("ink").nameText->text, "Ink");
  // Attached after loading and before the press, so the counts below belong to the purchase alone.
  Count();
  Press("ballHp");
  EXPECT_EQ(Player().Currencies.Money(), 280);
  EXPECT_EQ(View("ballHp").levelText->text, "LVL 2");
  // The price is the first price times the level: 2 * 120 = 240.
  EXPECT_EQ(View("ballHp").priceText->text, "240");
  EXPECT_EQ(missions, 1);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(StoredLevel("ballHp"), 2);
  // The modifier for level 2 has replaced the one for level 1. Had it been added, the list would
  // hold both 1.1 and 1.2.
  EXPECT_EQ(Stats().dictInt.at("ballHp").modifiers, std::vector<float>{Button("ballHp").statMult()});
  EXPECT_FLOAT_EQ(Button("ballHp").statMult(), 1.2f);
}

TEST_F(UpgradeTest, APressPaysThePriceOrWatchesAVideoAndRaisesTheLevelOnceWithOneSave) {
  struct Case {
    int level;
    int money;
    bool videoReady;
    bool watched;
    bool video;  // the button shows the video badge
    int paid;
    int levelAfter;
  };
  // ballHp costs 120 per level, so 119 coins fall one short at level 1 and 240 pay exactly for
  // level 2.
  const Case cases[] = {
      {1, 400, true, true, false, 120, 2},  // coins mode
      {1, 119, true, true, true, 0, 2},     // one coin short: a watched video buys it
      {1, 119, true, false, true, 0, 1},    // a video not watched to its end buys nothing
      {3, 10000, true, true, true, 0, 4},   // every third level is a video, however rich
      {3, 10000, true, false, true, 0, 3},  //
      {3, 10000, false, true, true, 0, 3},  // no video ready: nothing happens
      {2, 240, true, true, false, 240, 3},  // exactly the price
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", money " + std::to_string(c.money) +
                 (c.videoReady ? "" : ", no video") + (c.watched ? ", watched" : ", not watched"));
    // Each case reloads the scene over its own record, so a purchase in one case cannot change the
    // level or balance of the next.
    StartLevel(Record(1, c.money, {{"ballHp", c.level}}));
    ads->rewardedAvailable = c.videoReady;
    ads->rewardedWatched = c.watched;
    // The counters belong to the fixture and outlive a reload, so they are cleared by hand. Count
    // adds new listeners for each case; expecting exactly 1 also relies on StartLevel's reset
    // having dropped the earlier ones.
    saves = missions = 0;
    Count();
    // The scripted SDK serves all the cases and its call count keeps growing, so the difference is
    // compared.
    const int videosBefore = ads->Count("ShowRewardedVideo");
    // Read before the press, because a purchase raises the level and can switch the mode.
    EXPECT_EQ(View("ballHp").ShowsRewarded(), c.video);
    Press("ballHp");
    // Extra frames beyond those of the tap, giving the video's answer time to arrive.
    engine.Ticks(3, kFrame);
    const bool bought = c.levelAfter > c.level;
    EXPECT_EQ(Player().Currencies.Money(), c.money - c.paid);
    EXPECT_EQ(Button("ballHp").Data()->Level, c.levelAfter);
    EXPECT_EQ(saves, bought ? 1 : 0);
    EXPECT_EQ(missions, bought ? 1 : 0);
    EXPECT_EQ(ads->Count("ShowRewardedVideo") - videosBefore, c.video && c.videoReady ? 1 : 0);
    // Holds whether or not the press bought something: a purchase swaps the modifier, a refusal
    // leaves it.
    EXPECT_EQ(Stats().dictInt.at("ballHp").modifiers.size(), 1u);
  }
}

TEST_F(UpgradeTest, APurchaseNeverAddsCoins) {
  StartLevel(Record(1, 100));
  Count();
  platform::LogCapture log;
  // Subtracting a price of -50 would raise the balance from 100 to 150, so the call has to be
  // refused before any money moves.
  Button("ink").BuyForMoney(-50);
  EXPECT_EQ(Player().Currencies.Money(), 100);
  EXPECT_EQ(Button("ink").Data()->Level, 1);
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(log.Contains("Upgrade ink: a price below 0 (-50) is refused", platform::LogLevel::Warning));
}

TEST_F(UpgradeTest, OneCoinShortShowsTheVideoUntilAnyBalanceChangeMakesItAffordable) {
  StartLevel(Record(1, 119, {{"ballHp", 1}, {"ink", 3}}));
  EXPECT_TRUE(View("ballHp").ShowsRewarded());
  // The balance is changed directly, without a press, so the view has to react to the change
  // itself. 120 is exactly the price at level 1.
  Player().Currencies.Money(120);
  EXPECT_FALSE(View("ballHp").ShowsRewarded());
  Player().Currencies.Money(100000);
  EXPECT_TRUE(View("ink").ShowsRewarded()) << "level 3 stays a video";
  EXPECT_FALSE(View("ss").ShowsRewarded());
}

TEST_F(UpgradeTest, StoredNamesPricesAndMultipliersFollowTheCurrentDefinition) {
  platform::json::Json record = Record(1, 0);
  record["UpgradeDatas"] = {
      {{"Key", "dmg"}, {"Level", 2}, {"PricePerLevel", 999}, {"StatPerLevel", 0.5}, {"Name", "Old name"}},
      {{"Key", "ss"}, {"Level", 3}}};
  StartLevel(record);
  // 2 * 200 from the current definition, not 2 * 999 from the record. The level is the part of the
  // record that is kept, which also gives the multiplier 1 + 2 * 0.08 = 1.16.
  EXPECT_EQ(View("dmg").priceText->text, "400");
  EXPECT_EQ(View("dmg").nameText->text, "Damage");
  EXPECT_EQ(View("ss").nameText->text, "Fire Rate") << "a record stored without a name";
  EXPECT_FLOAT_EQ(Button("dmg").Data()->StatPerLevel, 0.08f);
  EXPECT_FLOAT_EQ(Stats().OverAllModifier("dmg"), 1.16f);
}

TEST_F(UpgradeTest, AStoredLevelBelowZeroOrPricedPastTheIntRangeStartsAgainAtOneAndUnknownKeysStay) {
  // At 180 per level, 20000000 levels would cost 3600000000, above the int limit of 2147483647.
  platform::json::Json record = Record(1, 0, {{"ballHp", -3}, {"ss", 20000000}});
  record["UpgradeDatas"].push_back({{"Key", "rocket"}, {"Level", 7}});
  // Opened before the level starts, since the warnings are written while it loads.
  platform::LogCapture log;
  StartLevel(record);
  EXPECT_TRUE(log.Contains("Upgrade \"ballHp\": stored Level -3 is below 0; it starts again at level 1",
                           platform::LogLevel::Warning));
  EXPECT_TRUE(
      log.Contains("Upgrade \"ss\": stored Level 20000000 prices past the int range; it starts again at level 1",
                   platform::LogLevel::Warning));
  EXPECT_EQ(View("ballHp").levelText->text, "LVL 1");
  EXPECT_EQ(View("ss").levelText->text, "LVL 1");
  EXPECT_EQ(View("ss").priceText->text, "180");
  // The repaired levels are read back from the stored record, so a save has to write them first.
  // The key without a button must come through that save unchanged.
  tovarn::Bootstrap::SaveGame();
  EXPECT_EQ(StoredLevel("rocket"), 7);
  EXPECT_EQ(StoredLevel("ballHp"), 1);
}

TEST_F(UpgradeTest, TheFirstLevelHidesTheUpgradesAndTheShopAndTheFirstStrokeHidesThem) {
  StartLevel(Record(0, 1000));
  for (const auto& upgrade : Drawing().Upgrades) EXPECT_FALSE(upgrade->gameObject().activeSelf());
  EXPECT_FALSE(Drawing().ShopButton()->gameObject().activeSelf());

  // One completed level is enough to show them. This also sets up the stroke below: the buttons
  // are active beforehand, so finding them inactive afterwards is the work of DrawLine.
  StartLevel(Record(1, 1000));
  for (const auto& upgrade : Drawing().Upgrades) EXPECT_TRUE(upgrade->gameObject().activeSelf());
  EXPECT_TRUE(Drawing().ShopButton()->gameObject().activeSelf());
  tovarn::EventManager::Instance()->DrawLine();
  for (const auto& upgrade : Drawing().Upgrades) EXPECT_FALSE(upgrade->gameObject().activeSelf());
}

}  // namespace
}  // namespace vendaloo::testing
