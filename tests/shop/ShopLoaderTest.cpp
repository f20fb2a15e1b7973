// The shop of the real scene: statuses, purchases, equipping, unlocking, the shop button.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShopSceneFixture.h"
#include "framework/events/GameSignals.h"
#include "model/ShopItemDB.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vendaloo::testing {
namespace {

using platform::json::Json;

// Starts the game scene from a stored player record, drives the shop through its methods, signals
// and simulated videos, and compares the live player, the stored JSON and what the cells and
// buttons show. A record is given as coins, owned keys and worn keys; in the worn list the ball is
// index 0 and the pilot index 1. Frames have to be run before results that come with a video are
// read.
int CountOf(const Json& list, const std::string& key) {
  return static_cast<int>(std::count(list.begin(), list.end(), key));
}

// No record is given, so the shop has to supply the free ball and pilot, both as owned and as
// worn, and write them to storage.
TEST_F(ShopSceneTest, NewPlayerOwnsAndWearsTheFreeItemsAndStoresThem) {
  StartLevel();
  Settle();
  const Json stored = Stored();
  EXPECT_EQ(stored["Equipment"], Json::array({"ball0", "body0"}));
  EXPECT_EQ(stored["Inventory"], Json::array({"ball0", "body0"}));
  EXPECT_EQ(LookOf(Cell("ball0")), "worn");
  EXPECT_EQ(LookOf(Cell("body0")), "worn");
}

TEST_F(ShopSceneTest, ItemStatusFollowsOwnershipLocksAndTheWornItem) {
  StartLevel(Record(0, {"ball0", "body0", "ball3"}, {"ball0", "body0"}));
  tovarn::PlayerData& player = Player();
  struct Case {
    const char* key;
    const char* db;
    EEquipmentStatus status;
    const char* look;
  };
  // One item for each way a status can arise: worn, owned but not worn, for sale, and locked in
  // either common catalogue. The epic ball shows a price look although it cannot be bought with
  // coins.
  const Case cases[] = {
      {"ball0", "balls", EEquipmentStatus::Equiped, "worn"},      {"ball3", "balls", EEquipmentStatus::Bought, "check"},
      {"ball1", "balls", EEquipmentStatus::NotBought, "price"},   {"ball6", "balls", EEquipmentStatus::Locked, "lock"},
      {"ballE1", "ballsE", EEquipmentStatus::NotBought, "price"}, {"body5", "bodies", EEquipmentStatus::Locked, "lock"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StatusOf(c.key, c.db), c.status) << c.key;
    EXPECT_EQ(LookOf(Cell(c.key)), c.look) << c.key;
  }
  // Unlocked, a locked item can be bought.
  player.UnlockedItems.push_back("ball6");
  // The changed player is written out as text and the level started again, so the new status comes
  // from a loaded record and not from a change to the running shop.
  StartLevel(platform::json::ToText(player));
  EXPECT_EQ(StatusOf("ball6", "balls"), EEquipmentStatus::NotBought);
  EXPECT_EQ(LookOf(Cell("ball6")), "price");
}

// TryBuy only asks: it says whether the purchase is possible and gives the price through its
// second argument, while the balance stays as it was.
TEST_F(ShopSceneTest, TryBuyNeedsTheCoinsAnUnlockedItemAndNoOwnership) {
  struct Case {
    const char* name;
    int money;
    const char* key;
    Json unlocked;
    bool possible;
  };
  // The limit includes the price itself: 600 coins buy ball3 and 599 do not. The locked and owned
  // cases have coins to spare, so the refusal must come from the lock or the ownership.
  const Case cases[] = {
      {"at the price", 600, "ball3", Json::array(), true},
      {"one coin short", 599, "ball3", Json::array(), false},
      {"locked", 5000, "ball6", Json::array(), false},
      {"locked but unlocked", 1800, "ball6", Json::array({"ball6"}), true},
      {"owned", 5000, "ball0", Json::array(), false},
  };
  for (const Case& c : cases) {
    Json record = Json::parse(Record(c.money, {"ball0", "body0"}, {"ball0", "body0"}));
    record["UnlockedItems"] = c.unlocked;
    StartLevel(record.dump());
    // The start value of -1 is neither a price nor 0, so a TryBuy that leaves the argument
    // untouched is noticed in the refused cases too.
    int change = -1;
    EXPECT_EQ(Shop().TryBuy(c.key, change), c.possible) << c.name;
    EXPECT_EQ(change, c.possible ? Shop().FindItem(c.key)->Price() : 0) << c.name;
    EXPECT_EQ(Player().Currencies.Money(), c.money) << c.name << ": asking changes nothing";
  }
}

// The comparison is strict: a balance of 250 equals the cheapest price and keeps the button still,
// and 251 sets it off. Animator flag, notification and both materials must switch together.
TEST_F(ShopSceneTest, TheShopButtonShakesOnlyWhileABallSkinCostsBelowTheBalance) {
  // The cheapest ball skin costs 250.
  for (const auto& [money, shakes] : {std::pair{250, false}, std::pair{251, true}, std::pair{0, false}}) {
    StartLevel(Record(money, {"ball0", "body0"}, {"ball0", "body0"}));
    ShopLoaderSystem& shop = Shop();
    EXPECT_EQ(shop.shakeBtnAnimator->GetBool("IfShake"), shakes) << money;
    EXPECT_EQ(shop.notificationImg->gameObject().activeSelf(), shakes) << money;
    EXPECT_EQ(shop.btnBackgrndImg->material == shop.ShiningMat, shakes) << money;
    EXPECT_EQ(shop.btnIcon->material == shop.ShiningMat, shakes) << money;
  }
}

TEST_F(ShopSceneTest, BuyingWearsTheItemAndStoresBalanceItemAndWornKeyInOneSave) {
  StartLevel(Record(700, {"ball0", "body0"}, {"ball0", "body0"}));
  Settle();
  int saves = 0;
  // Added after the level has settled, so saves made during startup are not counted.
  tovarn::Bootstrap::OnSaveEvent.Add([&saves] { ++saves; });
  int ballMissions = 0;
  // Adding the comparison counts 1 for each ball mission and 0 for others. A ball purchase must
  // not count as a character skin.
  platform::SignalHub::Get<tovarn::DailyMissionSignal>().AddListener([&](tovarn::EDailyMissionType type) {
    ballMissions += type == tovarn::EDailyMissionType::GetBallSkin;
    EXPECT_NE(type, tovarn::EDailyMissionType::GetCharacterSkin);
  });
  ShopLoaderSystem& shop = Shop();
  shop.OnItemPressed("ball3", "balls");
  platform::Button& buy = *tovarn::UIManager::GetUIScreen<tovarn::ShopUIScreen>().BuyButton();
  EXPECT_TRUE(buy.gameObject().activeSelf());
  EXPECT_TRUE(buy.interactable);
  EXPECT_EQ(buy.GetComponentInChildren<platform::Text>(true)->text, "600");
  // The first save after the purchase already holds all of it.
  tovarn::Bootstrap::OnSaveEvent.Add([&] {
    // The counter was added first, so at the first save this listener finds saves at 1, given that
    // listeners run in the order they were added. Later saves are ignored, which is what proves
    // that balance, item and worn key arrive together.
    if (saves != 1) return;
    const Json stored = Stored();
    EXPECT_EQ(stored["Currencies"]["money"], 100);
    EXPECT_EQ(CountOf(stored["Inventory"], "ball3"), 1);
    EXPECT_EQ(stored["Equipment"][0], "ball3");
  });
  // Buys the item chosen by the last OnItemPressed; the call takes no key of its own. 700 coins
  // less the price of 600 leave the 100 checked below.
  shop.OnBuyBtnPressed();
  EXPECT_GE(saves, 1);
  EXPECT_EQ(Player().Currencies.Money(), 100);
  EXPECT_EQ(ballMissions, 1);
  EXPECT_FALSE(buy.gameObject().activeSelf());
  EXPECT_EQ(LookOf(Cell("ball3")), "worn");
  EXPECT_EQ(LookOf(Cell("ball0")), "check");
  // Bought once: a second press does nothing.
  shop.OnBuyBtnPressed();
  EXPECT_EQ(Player().Currencies.Money(), 100);
  EXPECT_EQ(CountOf(Stored()["Inventory"], "ball3"), 1);
}

// The whole list is compared, so exactly one mission may be sent and a ball mission beside it
// would fail. The 900 coins cover the price of body2, which is 800.
TEST_F(ShopSceneTest, BuyingAPilotSendsOneCharacterMission) {
  StartLevel(Record(900, {"ball0", "body0"}, {"ball0", "body0"}));
  std::vector<tovarn::EDailyMissionType> missions;
  platform::SignalHub::Get<tovarn::DailyMissionSignal>().AddListener(
      [&](tovarn::EDailyMissionType type) { missions.push_back(type); });
  Shop().OnItemPressed("body2", "bodies");
  Shop().OnBuyBtnPressed();
  EXPECT_EQ(missions, std::vector{tovarn::EDailyMissionType::GetCharacterSkin});
  EXPECT_EQ(Player().Equipment[1], "body2");
}

// The two cases differ in the buy button: an item that costs too much shows it but disables it,
// while an epic one hides it. Both still send a preview, hence the count of 2, and the worn pilot
// stays body0.
TEST_F(ShopSceneTest, PressingAnUnaffordableOrEpicItemOnlyPreviewsIt) {
  StartLevel(Record(700, {"ball0", "body0"}, {"ball0", "body0"}));
  platform::Button& buy = *tovarn::UIManager::GetUIScreen<tovarn::ShopUIScreen>().BuyButton();
  int previews = 0;
  Game().shopCallBacks.OnPreviewCharacterSkinChagnge.Add([&](const platform::Prefab*) { ++previews; });
  Shop().OnItemPressed("body2", "bodies");  // 800 coins
  EXPECT_TRUE(buy.gameObject().activeSelf());
  EXPECT_FALSE(buy.interactable);
  Shop().OnItemPressed("bodyE1", "bodiesE");
  EXPECT_FALSE(buy.gameObject().activeSelf());
  EXPECT_EQ(previews, 2);
  EXPECT_EQ(Player().Equipment[1], "body0");
}

TEST_F(ShopSceneTest, AnEpicBallKeyIsWornThroughTheEpicCatalogueInTheBallSlot) {
  StartLevel(Record(0, {"ball0", "body0", "ballE2"}, {"ballE2", "body0"}));
  Settle();
  // The common and the epic catalogue of a kind share one slot, so asking with either name gives
  // the same worn key.
  EXPECT_EQ(EquipmentManager::GetInstance().EquippedAtSlot("balls"), "ballE2");
  EXPECT_EQ(EquipmentManager::GetInstance().EquippedAtSlot("ballsE"), "ballE2");
  EXPECT_EQ(LookOf(Cell("ballE2")), "worn");
  EXPECT_EQ(LookOf(Cell("ball0")), "check");
  // Guards front() on the next line, which is undefined on an empty list.
  ASSERT_FALSE(Game().playersMat.empty());
  EXPECT_EQ(Game().playersMat.front()->name, "BallIce");
  EXPECT_EQ(Stored()["Equipment"], Json::array({"ballE2", "body0"}));
}

TEST_F(ShopSceneTest, AWornKeyOfNoCatalogueOfItsSlotCountsAsEmpty) {
  struct Case {
    Json equipment;
    const char* key;
    const char* slot;
    Json expected;
  };
  // One key that no catalogue knows, then a pilot key in the ball slot and a ball key in the pilot
  // slot. The last two are owned, so they are turned down for the slot and not for ownership. Only
  // the wrong slot falls back to its free item; the other keeps what it wore.
  const Case cases[] = {
      {Json::array({"ball99", "body1"}), "ball99", "balls", Json::array({"ball0", "body1"})},
      {Json::array({"body1", "body1"}), "body1", "balls", Json::array({"ball0", "body1"})},
      {Json::array({"ball3", "ball3"}), "ball3", "bodies", Json::array({"ball3", "body0"})},
  };
  for (const Case& c : cases) {
    platform::LogCapture log;
    // The key oldKey belongs to no catalogue and must survive the load and the save, because a
    // fallback may rewrite the worn list but not what the player owns.
    const Json inventory = Json::array({"ball0", "body0", "body1", "ball3", "oldKey"});
    StartLevel(Record(10, inventory, c.equipment));
    Settle();
    EXPECT_TRUE(log.Contains(std::string("The worn item \"") + c.key + "\" is in no catalogue of the slot \"" + c.slot +
                                 "\"; the slot wears its default",
                             platform::LogLevel::Warning))
        << c.key;
    const Json stored = Stored();
    EXPECT_EQ(stored["Equipment"], c.expected) << c.key;
    EXPECT_EQ(stored["Inventory"], inventory) << "all else stays stored, unknown keys too";
    EXPECT_EQ(stored["Currencies"]["money"], 10);
  }
}

// ball2 is already owned and ball1 is added twice; each ends up in the list once. New keys go to
// the end, a fact the random unlock test uses to find its prize.
TEST_F(ShopSceneTest, AReGrantedItemIsStoredOnceAndStillReported) {
  StartLevel(Record(0, {"ball0", "body0", "ball2"}, {"ball0", "body0"}));
  InventoryManager& inventory = InventoryManager::GetInstance();
  inventory.AddItem("ball2");
  inventory.AddItem("ball1");
  inventory.AddItem("ball1");
  EXPECT_EQ(Player().Inventory, (std::vector<std::string>{"ball0", "body0", "ball2", "ball1"}));
}

TEST_F(ShopSceneTest, UnlockRandomGrantsOneCommonItemOnlyForAWatchedVideo) {
  StartLevel(Record(0, {"ball0", "body0"}, {"ball0", "body0"}));
  Settle();
  ShopLoaderSystem& shop = Shop();
  // The video is shown but not watched to the end, so the count of calls rises to 1 while the
  // inventory keeps its two keys.
  ads->rewardedWatched = false;
  shop.UnlockRandom();
  engine.Ticks(3, kFrame);
  EXPECT_EQ(ads->Count("ShowRewardedVideo"), 1);
  EXPECT_EQ(Player().Inventory.size(), 2u);

  ads->rewardedWatched = true;
  shop.UnlockRandom();
  engine.Ticks(3, kFrame);
  // The size check comes before back() is read and shows that a single item was granted.
  ASSERT_EQ(Player().Inventory.size(), 3u);
  const std::string won = Player().Inventory.back();
  const ShopItemData* item = shop.ballSkinDB->Find(won);
  // Looking the prize up in the common ball catalogue proves that it is neither a pilot nor an
  // epic item.
  ASSERT_NE(item, nullptr) << won << " is a ball of the shown panel";
  EXPECT_EQ(item->ERarity, ERarity::common);
  EXPECT_EQ(Player().Equipment[0], won);
  EXPECT_EQ(LookOf(Cell(won)), "worn");
  EXPECT_EQ(Stored()["Equipment"][0], won);
}

// All eight common balls are owned, including those locked by default, but of the pilots only the
// free one. The missing pilots do not matter, since the draw is limited to the panel being shown,
// and with nothing left to win no video may start.
TEST_F(ShopSceneTest, UnlockRandomWithEveryCommonItemOwnedShowsNoVideo) {
  Json all = Json::array({"body0"});
  for (int i = 0; i < 8; ++i) all.push_back("ball" + std::to_string(i));
  StartLevel(Record(0, all, {"ball0", "body0"}));
  Shop().UnlockRandom();
  engine.Ticks(3, kFrame);
  EXPECT_EQ(ads->Count("ShowRewardedVideo"), 0);
  EXPECT_EQ(Player().Inventory.size(), all.size());
}

// The offer first runs with an unwatched video, which leaves the 5 coins alone, and then with a
// watched one, giving 5 + 300 = 305. Live balance and stored record must agree at the end.
TEST_F(ShopSceneTest, TheCoinsOfferCreditsThreeHundredAndSavesForAWatchedVideoOnly) {
  StartLevel(Record(5, {"ball0", "body0"}, {"ball0", "body0"}));
  ads->rewardedWatched = false;
  Shop().GetMoreMoney(nullptr);
  engine.Ticks(3, kFrame);
  EXPECT_EQ(Player().Currencies.Money(), 5);
  ads->rewardedWatched = true;
  Shop().GetMoreMoney(nullptr);
  engine.Ticks(3, kFrame);
  EXPECT_EQ(Player().Currencies.Money(), 305);
  EXPECT_EQ(Stored()["Currencies"]["money"], 305);
}

// The pairs are an unknown item, an unknown catalogue and a known item under the wrong catalogue.
// ball3 is owned, so its refusals come from the lookup and not from missing ownership.
TEST_F(ShopSceneTest, EquipSignalWithAnUnknownItemOrCatalogueIsAnErrorAndChangesNothing) {
  StartLevel(Record(0, {"ball0", "body0", "ball3", "bodyE1"}, {"ball0", "body0"}));
  Settle();
  // Taken after settling, so the startup writes are already in it and the later comparison of the
  // whole stored text can only differ if a refused signal saved something.
  const std::string before = platform::Prefs::GetString(tovarn::kPlayerDataKey);
  auto& signal = platform::SignalHub::Get<tovarn::TryEquipShopItemSignal>();
  for (const auto& [item, db] :
       {std::pair{"ball42", "balls"}, std::pair{"ball3", "hats"}, std::pair{"ball3", "bodies"}}) {
    platform::LogCapture log;
    signal.Dispatch(item, db);
    EXPECT_TRUE(log.Contains(std::string("Cannot wear \"") + item + "\" from \"" + db +
                                 "\": no such item in that catalogue; nothing changes",
                             platform::LogLevel::Error))
        << item << " " << db;
  }
  EXPECT_EQ(Player().Equipment[0], "ball0");
  EXPECT_EQ(platform::Prefs::GetString(tovarn::kPlayerDataKey), before);
  // A known item of a known catalogue is worn.
  signal.Dispatch("bodyE1", "bodiesE");
  // bodyE1 goes into index 1, the slot it shares with the common pilots.
  EXPECT_EQ(Player().Equipment[1], "bodyE1");
}

// A scene reload leaves a span in which the managers exist but the new shop has not filled them.
// Writes made then must be refused with an error and dropped.
TEST_F(ShopSceneTest, WritesAfterAReloadBeforeTheShopsInitAreRefused) {
  StartLevel(Record(0, {"ball0", "body0"}, {"ball0", "body0"}));
  Settle();
  ResetStatics();
  RegisterGameScene();
  // No frame is run between this load and the two writes below; a tick here could let the shop
  // start and fill the managers, and the refusal would no longer be tested.
  engine.LoadSceneNow(kGameSceneIndex);  // the new level's shop has not run yet
  platform::LogCapture log;
  InventoryManager::GetInstance().AddItem("ball5");
  EquipmentManager::GetInstance().Equip("ball5", "balls", nullptr);
  EXPECT_TRUE(
      log.Contains("InventoryManager.AddItem(\"ball5\") before the shop has filled it for this level; nothing changes",
                   platform::LogLevel::Error));
  EXPECT_TRUE(
      log.Contains("EquipmentManager.Equip(\"ball5\", \"balls\") before the shop has filled it for this level; "
                   "nothing changes",
                   platform::LogLevel::Error));
  EXPECT_FALSE(InventoryManager::GetInstance().HasItem("ball5"));
  // Stops as soon as the shop is ready and gives up after 200 frames, so a shop that never starts
  // fails the next line instead of hanging the test.
  for (int frame = 0; frame < 200 && !Ready(); ++frame) engine.Tick(kFrame);
  ASSERT_TRUE(Ready());
  // The list equals the stored record, so the refused ball5 was not kept back and added once the
  // shop was ready.
  EXPECT_EQ(Player().Inventory, (std::vector<std::string>{"ball0", "body0"}));
  EXPECT_EQ(Player().Equipment[0], "ball0");
}

}  // namespace
}  // namespace vendaloo::testing
