// The chest of the win chain: the key slots filling before the grid, openings that grant what
// they show, the extra-keys video, the way on once every chest is open, and the banking of a
// level's key when there are too few.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "model/CompositePanel.h"
#include "model/RewardLoadManager.h"
#include "model/RewardsFixture.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ChestCompositePanel.h"
#include "rewards/ChestObject.h"

namespace vendaloo {
namespace {

// Drives ChestCompositePanel through a real CompositePanel root, with a scripted sdk answering the
// videos. A test calls Build to wire the objects and wake them, then Start to set the key counts
// and hand the panel its turn, then runs frames, taps chests and presses buttons. Results are read
// from the shared player and game records, from the widgets, and from the grant lists that the
// base fixture collects. A frame is 0.02 s, so 50 frames make a second.
class ChestPanelTest : public testing::RewardsTest {
 protected:
  ChestPanelTest() {
    // The services own the sdk; this raw pointer stays good until the destructor resets them.
    sdk = &platform::Services::Install(std::make_unique<platform::ScriptedPublisherSdk>());
    platform::GameObject& videos = platform::CreateGameObject("RewardLoadManager");
    platform::GameObject& waiting = platform::CreateGameObject("Waiting", &videos.transform());
    videos.AddComponent<RewardLoadManager>().parent = waiting;
    waiting.SetActive(false);
  }
  // The services are static and outlive the fixture, so the sdk is dropped here rather than left
  // for the next test.
  ~ChestPanelTest() override { platform::Services::Reset(); }

  static platform::Button& Button(const std::string& name, platform::GameObject& parent) {
    return platform::CreateGameObject(name, &parent.transform()).AddComponent<platform::Button>();
  }
  // The chest becomes a child of the grid, so its sibling index is its place there, which the
  // shuffle test reads.
  ChestObject& Chest(int index, platform::GameObject& grid) {
    platform::GameObject& object = platform::CreateGameObject("Chest" + std::to_string(index), &grid.transform());
    auto& chest = object.AddComponent<ChestObject>();
    chest.eventTrigger = object.AddComponent<platform::EventTrigger>();
    chest.chestIcon = platform::CreateGameObject("Closed", &object.transform());
    chest.countableRewardPanel = platform::CreateGameObject("Coins", &object.transform());
    chest.countableRewardImg = chest.countableRewardPanel->AddComponent<platform::Image>();
    chest.ammountText =
        platform::CreateGameObject("Amount", &chest.countableRewardPanel->transform()).AddComponent<platform::Text>();
    chest.uncountablerewardPanel = platform::CreateGameObject("Skin", &object.transform());
    chest.uncountableRewardImg = chest.uncountablerewardPanel->AddComponent<platform::Image>();
    return chest;
  }
  // The win chain with the chest as its only panel, woken as a scene load wakes it.
  void Build(int chestCount, int slotCount = 3) {
    platform::GameObject& screen = platform::CreateGameObject("Screen");
    // Holds back the waking of everything created below until Close, so the panel and chests wake
    // with their fields already wired.
    platform::DeferredAwake deferred(engine.scene());
    root = &platform::CreateGameObject("Root", &screen.transform()).AddComponent<CompositePanel>();
    // The chest is the only panel, so this count rises exactly when it passes its turn on.
    root->OnTryActivateNextIfNoneLeft.Add([this](platform::Object*) { ++chainEnds; });
    platform::GameObject& object = platform::CreateGameObject("Chest", &root->transform());
    panel = &object.AddComponent<ChestCompositePanel>();
    panel->charSkinsDB = &balls;
    panel->dailyMissionDB = &missions;
    for (int i = 0; i < slotCount; ++i)
      panel->keysFillImages.emplace_back(
          platform::CreateGameObject("Slot" + std::to_string(i), &object.transform()).AddComponent<platform::Image>());
    panel->claimExtraKeysBtn = Button("ExtraKeys", object);
    panel->refuseBtn = Button("NoThanks", object);
    panel->NextBtn = Button("Continue", object);
    panel->topRewardImg = platform::CreateGameObject("TopReward", &object.transform()).AddComponent<platform::Image>();
    grid = &platform::CreateGameObject("Grid", &object.transform());
    // Build appends to the list and never empties it, so a test that builds twice must clear
    // chests first.
    for (int i = 0; i < chestCount; ++i) chests.push_back(&Chest(i, *grid));
    // Hidden before waking, so a visible grid later can only be the panel's doing.
    grid->SetActive(false);
    deferred.Close(root->gameObject());
    // The records must be in place before Start, whose ActivateNext makes the panel read the key
    // counts.
    root->InsertTovarnData(player, game);
  }
  // Overwrites both key counts, the banked one and the level's, then gives the first panel its
  // turn. Call it after Build.
  void Start(int banked, int level) {
    player.rewardInfo.KeysCount = banked;
    player.LevelRewardInfo.KeysCount = level;
    root->ActivateNext();
  }
  static void Tap(ChestObject& chest) {
    platform::PointerEventData press;
    chest.eventTrigger->OnPointerDown(press);
  }
  static bool Shown(const platform::Ref<platform::Button>& button) { return button->gameObject().activeSelf(); }
  std::vector<float> Slots() const {
    std::vector<float> fills;
    for (const auto& slot : panel->keysFillImages) fills.push_back(slot->fillAmount);
    return fills;
  }
  int Opened() const {
    return static_cast<int>(std::count_if(chests.begin(), chests.end(), [](ChestObject* c) { return c->isOpen; }));
  }
  // Taps the closed chests in grid order while tries last.
  void OpenWhileTriesLast() {
    // HasTriesLeft is asked again before each tap because every opening spends a try.
    for (ChestObject* chest : chests)
      if (!chest->isOpen && panel->HasTriesLeft()) Tap(*chest);
  }
  void WatchTheOffer(bool watched) {
    // The answer is set before the press, since the scripted video takes it from here; the two
    // frames afterwards let that answer reach the panel.
    sdk->rewardedWatched = watched;
    panel->claimExtraKeysBtn->onClick.Invoke();
    Frames(2);
  }

  platform::ScriptedPublisherSdk* sdk = nullptr;
  // The panel works on these same two records, so what it banks or spends can be checked here
  // directly.
  tovarn::PlayerData player;
  tovarn::GameData game;
  CompositePanel* root = nullptr;
  ChestCompositePanel* panel = nullptr;
  platform::GameObject* grid = nullptr;
  std::vector<ChestObject*> chests;
  int chainEnds = 0;
};

TEST_F(ChestPanelTest, BankedKeysFillAtOnceTheLevelsKeyFillsThenTheGridShows) {
  Build(6);
  Start(2, 1);
  EXPECT_TRUE(panel->gameObject().activeInHierarchy());
  // Two banked keys fill two slots within the activation itself; the level's key leaves the third
  // at 0 for now.
  EXPECT_EQ(Slots(), (std::vector<float>{1, 1, 0}));
  EXPECT_FALSE(grid->activeSelf());
  EXPECT_FALSE(Shown(panel->refuseBtn));
  EXPECT_FALSE(Shown(panel->claimExtraKeysBtn));
  // Both counts are emptied as soon as the panel takes its turn: 2 + 1 keys have become three
  // tries.
  EXPECT_EQ(player.rewardInfo.KeysCount, 0);
  EXPECT_EQ(player.LevelRewardInfo.KeysCount, 0);
  EXPECT_EQ(panel->numberOfTries, 3);
  // The fill ends at 0.5 + 0.4 = 0.9 s, which is frame 45. Frame 40 is 0.8 s, still filling, and
  // the six frames below reach 0.92 s.
  Frames(40);  // the third slot starts after 2 x 0.25 s and fills over 0.4 s
  EXPECT_FALSE(grid->activeSelf());
  Frames(6);
  EXPECT_EQ(Slots(), (std::vector<float>{1, 1, 1}));
  EXPECT_TRUE(grid->activeSelf());
}

TEST_F(ChestPanelTest, SixChestsThreeTriesAWatchedOfferAndTheNextButtonOnceAllAreOpen) {
  Build(6);
  Start(2, 1);
  // One second, past the 0.9 s of filling, so the grid is up and can be tapped.
  Frames(50);
  Tap(*chests[0]);
  Tap(*chests[0]);  // an open chest ignores taps
  EXPECT_EQ(panel->numberOfTries, 2);
  // Spending a try empties the last filled slot: two tries left, two slots full.
  EXPECT_EQ(Slots(), (std::vector<float>{1, 1, 0}));
  Tap(*chests[1]);
  Tap(*chests[2]);
  EXPECT_EQ(Opened(), 3);
  Tap(*chests[3]);  // no tries left
  EXPECT_FALSE(chests[3]->isOpen);
  // With no tries and three chests closed the offer shows at once, while the refuse button holds
  // back for two seconds.
  EXPECT_TRUE(Shown(panel->claimExtraKeysBtn));
  EXPECT_FALSE(Shown(panel->refuseBtn));
  Frames(101);  // 2 s
  EXPECT_TRUE(Shown(panel->refuseBtn));

  WatchTheOffer(false);  // abandoned: offered again, nothing more
  EXPECT_EQ(panel->numberOfTries, 0);
  EXPECT_TRUE(Shown(panel->claimExtraKeysBtn));
  EXPECT_FALSE(game.AdsInfo.RewardWatched);

  WatchTheOffer(true);
  EXPECT_EQ(panel->numberOfTries, 3);
  EXPECT_TRUE(game.AdsInfo.RewardWatched);
  EXPECT_FALSE(Shown(panel->claimExtraKeysBtn));
  EXPECT_FALSE(Shown(panel->refuseBtn));
  Tap(*chests[3]);
  Tap(*chests[4]);
  // Five of six chests are open and one try is left, so there is nothing to offer and no way on
  // yet.
  EXPECT_FALSE(Shown(panel->NextBtn));
  // This tap spends the last try as well as opening the last chest; the way on must win over
  // another offer.
  Tap(*chests[5]);
  EXPECT_TRUE(Shown(panel->NextBtn));
  EXPECT_FALSE(Shown(panel->claimExtraKeysBtn));
  EXPECT_FALSE(Shown(panel->refuseBtn));

  // Every opening granted what its chest shows: one skin, coins for the rest.
  int skins = 0;
  std::vector<int> shownCoins;
  for (ChestObject* chest : chests) {
    EXPECT_FALSE(chest->chestIcon->activeSelf());
    if (chest->uncountablerewardPanel->activeSelf()) {
      ++skins;
      EXPECT_NE(chest->uncountableRewardImg->sprite, nullptr);
    } else {
      ASSERT_TRUE(chest->countableRewardPanel->activeSelf());
      EXPECT_EQ(chest->countableRewardImg->sprite, &coinFill);
      shownCoins.push_back(std::stoi(chest->ammountText->text));
    }
  }
  EXPECT_EQ(skins, 1);
  // Asserted rather than expected, because front() on an empty list below would be undefined.
  ASSERT_EQ(itemGrants.size(), 1u);
  EXPECT_EQ(equipped, (std::vector<std::string>{"balls:" + itemGrants.front()}));
  std::vector<int> granted = currencyGrants;
  // Sorting both sides compares amounts without regard to order, while equal amounts still have to
  // occur equally often.
  std::sort(granted.begin(), granted.end());
  std::sort(shownCoins.begin(), shownCoins.end());
  EXPECT_EQ(granted, shownCoins);

  panel->NextBtn->onClick.Invoke();
  EXPECT_EQ(chainEnds, 1);
}

// More or fewer chests than tries, and keys that never fill over time, all reach the way on.
TEST_F(ChestPanelTest, EveryGridEndsWithTheNextButton) {
  struct Case {
    int chests;
    int banked;
    int level;
    int slots;
  };
  // In turn: one chest more than the tries, fewer chests than tries, all keys banked so no slot
  // fills over time, five keys for three slots, and three keys for two slots.
  for (const Case c : {Case{4, 2, 1, 3}, Case{2, 2, 1, 3}, Case{6, 3, 0, 3}, Case{5, 4, 1, 3}, Case{3, 2, 1, 2}}) {
    SCOPED_TRACE(std::to_string(c.chests) + " chests, keys " + std::to_string(c.banked) + " + " +
                 std::to_string(c.level) + ", " + std::to_string(c.slots) + " slots");
    chests.clear();
    Build(c.chests, c.slots);
    Start(c.banked, c.level);
    Frames(60);
    EXPECT_TRUE(grid->activeSelf()) << "the grid never showed";
    // Six chests at three a round need two rounds; the limit of four makes a stuck panel fail the
    // checks below instead of looping for ever.
    for (int round = 0; round < 4 && Opened() < c.chests; ++round) {
      OpenWhileTriesLast();
      if (Opened() < c.chests) WatchTheOffer(true);
    }
    EXPECT_EQ(Opened(), c.chests);
    EXPECT_TRUE(Shown(panel->NextBtn));
    EXPECT_FALSE(Shown(panel->refuseBtn));
    EXPECT_FALSE(Shown(panel->claimExtraKeysBtn));
    // The root's parent is the Screen that Build made, so the whole chain goes before the next
    // case builds its own.
    platform::Destroy(root->gameObject().parentObject());
    Frames(1);
  }
}

TEST_F(ChestPanelTest, TooFewKeysBankTheLevelsKeyAndPassTheTurnOnUnseen) {
  Build(6);
  // 1 + 1 = 2 keys, one short of the three needed.
  Start(1, 1);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(player.rewardInfo.KeysCount, 2);
  EXPECT_EQ(player.LevelRewardInfo.KeysCount, 0);
  // The turn is not passed on inside the activation, only in the frame after it.
  EXPECT_EQ(chainEnds, 0);
  Frames(1);
  EXPECT_EQ(chainEnds, 1);
  EXPECT_FALSE(grid->activeSelf());
}

TEST_F(ChestPanelTest, CoinChestsHoldFiftyToThreeHundredFiftyInStepsOfFifty) {
  Build(1);
  std::set<int> seen;
  // If the seven amounts are equally likely, 500 draws practically never miss one; comparing whole
  // sets also rules out 0, 400 or anything between the steps.
  for (int i = 0; i < 500; ++i) seen.insert(panel->CoinAmount());
  EXPECT_EQ(seen, (std::set<int>{50, 100, 150, 200, 250, 300, 350}));
}

TEST_F(ChestPanelTest, TheSameLevelCountShufflesTheSameWay) {
  const auto order = [this](int levelCount) {
    chests.clear();
    Build(6);
    // Set after Build but before Start, which is early enough because the shuffle happens when the
    // panel takes its turn.
    player.levelCount = levelCount;
    Start(3, 0);
    std::vector<int> places;
    // Entry i is the grid place of the chest created as number i, so an unshuffled grid reads 0 to
    // 5.
    for (ChestObject* chest : chests) places.push_back(chest->transform().GetSiblingIndex());
    platform::Destroy(root->gameObject().parentObject());
    Frames(1);
    return places;
  };
  const std::vector<int> first = order(5);
  // Moves the shared random state elsewhere; the second order can match only if the shuffle
  // depends on the level count alone.
  platform::Random::InitState(99);  // whatever ran before
  EXPECT_EQ(order(5), first);
  // Without this, a shuffle that moved nothing would pass the check above.
  EXPECT_NE(first, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ChestPanelTest, WithEverySkinOwnedTheSkinChestHoldsCoins) {
  // All three ball skins are owned before the panel is built, so none is left to give.
  LoadManagers({"ball0", "ball1", "ball2"});
  Build(3);
  // Three keys for three chests, so all can be opened without a video.
  Start(3, 0);
  Frames(60);
  ASSERT_EQ(panel->chestDatas.size(), 3u);
  const tovarn::MissionReward& first = *panel->chestDatas.front()._missionReward;
  EXPECT_EQ(first.eRewardType, tovarn::ERewardType::Currency);
  EXPECT_GE(first.Ammount, 50);
  EXPECT_EQ(first.Ammount % 50, 0);
  EXPECT_FALSE(panel->topRewardImg->gameObject().activeSelf());
  OpenWhileTriesLast();
  EXPECT_TRUE(itemGrants.empty());
  EXPECT_EQ(currencyGrants.size(), 3u);
}

}  // namespace
}  // namespace vendaloo
