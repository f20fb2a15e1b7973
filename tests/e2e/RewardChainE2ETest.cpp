// The keys, the chest and the skin progress in the real scene, headless: the scripted player wins
// the fight, then the test walks the win chain as a player would, with a scripted video.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SceneRecords.h"
#include "app/AutoPlayer.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ChestCompositePanel.h"
#include "rewards/ChestObject.h"
#include "rewards/IncreaseRewardCompositeUI.h"
#include "rewards/KeyComponent.h"
#include "rewards/SkinCompositePanel.h"
#include "scene/GameScene.h"

namespace vendaloo {
namespace {

constexpr float kFrame = 1.0f / 50.0f;

using e2e::Record;
using e2e::State;

class RewardChainE2ETest : public ::testing::Test {
 protected:
  ~RewardChainE2ETest() override {
    tovarn::ResetRunStatics();
    platform::Services::Reset();
    platform::Time::timeScale = 1;
    platform::Time::fixedDeltaTime = 0.02f;
  }
  // A stored player, then the scene.
  // Seeds the scripted player: seed 1 plays a fight it wins on the fourth level.
  void Load(const std::string& stored, uint32_t seed = 7) {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::Prefs::SetString(tovarn::kPlayerDataKey, stored);
    platform::Random::InitState(seed);
    tovarn::ResetRunStatics();
    sdk = &platform::Services::Install(std::make_unique<platform::ScriptedPublisherSdk>());
    RegisterGameScene();
    engine.LoadSceneNow(kGameSceneIndex);
  }

  static tovarn::PlayerData& Player() { return *Record<tovarn::PlayerData>(); }
  template <class Done>
  bool PlayUntil(Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      player.BeforeFrame();
      engine.Tick(kFrame);
    }
    return done();
  }
  // Frames without the scripted player: the test is the finger now.
  template <class Done>
  bool WaitUntil(Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) engine.Tick(kFrame);
    return done();
  }
  void Seconds(float seconds) { engine.Ticks(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  void WinTheFight() {
    ASSERT_TRUE(PlayUntil([] { return State() == tovarn::EGamestate::Game; }, 3000)) << "the fight never began";
    ASSERT_TRUE(PlayUntil([] { return State() == tovarn::EGamestate::Result; }, 180 * 50)) << "undecided";
    ASSERT_TRUE(Record<tovarn::GameData>()->win);
  }
  void WaitForTheReload() {
    const int before = Record<tovarn::GameData>()->GetInstanceID();
    ASSERT_TRUE(WaitUntil(
        [&] { return Record<tovarn::GameData>() && Record<tovarn::GameData>()->GetInstanceID() != before; }, 1000));
  }
  // The chain's first panel: the level's coins taken as they are.
  void TakeTheLevelsCoins() {
    auto& coins = Panel<IncreaseRewardCompositeUI>();
    ASSERT_TRUE(WaitUntil([&] { return Shown(coins.refuseBtn); }, 400)) << "no multiplier panel";
    Press(coins.refuseBtn);
    Press(coins.claimFinalBtn);
  }
  // The chain's first panel: the level's coins multiplied for a watched video. The video spares
  // this result its interstitial, so the chain's end restarts (and stores) at once.
  void MultiplyTheLevelsCoins() {
    auto& coins = Panel<IncreaseRewardCompositeUI>();
    ASSERT_TRUE(WaitUntil([&] { return Shown(coins.claimBtn); }, 400)) << "no multiplier panel";
    sdk->rewardedWatched = true;
    Press(coins.claimBtn);
    ASSERT_TRUE(WaitUntil([&] { return Shown(coins.claimFinalBtn); }, 200)) << "the multiplied coins never came";
    Press(coins.claimFinalBtn);
    ASSERT_TRUE(Record<tovarn::GameData>()->AdsInfo.RewardWatched);
  }
  template <class P>
  static P& Panel() {
    return *platform::FindObjectOfType<P>(true);
  }
  static bool Shown(const platform::Ref<platform::Button>& button) {
    return button && button->gameObject().activeInHierarchy();
  }
  static void Press(const platform::Ref<platform::Button>& button) { button->onClick.Invoke(); }
  static void Tap(ChestObject& chest) {
    platform::PointerEventData press;
    chest.eventTrigger->OnPointerDown(press);
  }
  static std::vector<float> Slots(const ChestCompositePanel& chest) {
    std::vector<float> fills;
    for (const auto& slot : chest.keysFillImages) fills.push_back(slot->fillAmount);
    return fills;
  }
  // Every coin shown in an opened chest, and the skins.
  static void Revealed(const ChestCompositePanel& chest, int& coins, int& skins) {
    coins = skins = 0;
    for (const auto& object : chest.chestObjects) {
      if (!object->isOpen) continue;
      if (object->uncountablerewardPanel->activeSelf()) ++skins;
      if (object->countableRewardPanel->activeSelf()) coins += std::stoi(object->ammountText->text);
    }
  }
  static bool Owns(const std::string& key) {
    const auto& inventory = Player().Inventory;
    return std::find(inventory.begin(), inventory.end(), key) != inventory.end();
  }

  platform::Engine engine;
  AutoPlayer player;
  platform::ScriptedPublisherSdk* sdk = nullptr;
};

TEST_F(RewardChainE2ETest, ThreeKeysOpenTheChestAndAFullBarGivesTheSkin) {
  Load(R"({"completedLevelCount":3,"levelCount":3,"rewardInfo":{"KeysCount":2,"SkinProgress":0.75}})", 1);
  ASSERT_TRUE(PlayUntil([] { return State() == tovarn::EGamestate::Game; }, 3000));
  const platform::Ref<KeyComponent> key = Record<tovarn::GameData>()->keyComponent;
  ASSERT_TRUE(key) << "no key on the fourth level";
  ASSERT_TRUE(PlayUntil([&] { return key->wasActivated || State() != tovarn::EGamestate::Game; }, 60 * 50));
  EXPECT_EQ(Player().LevelRewardInfo.KeysCount, 1);
  WinTheFight();
  const std::string progressSkin = Player().rewardInfo.SkinReward.Key;
  ASSERT_FALSE(progressSkin.empty());
  TakeTheLevelsCoins();

  // The chest: two slots full at once, the third fills, then the grid.
  auto& chest = Panel<ChestCompositePanel>();
  ASSERT_TRUE(WaitUntil([&] { return chest.gameObject().activeInHierarchy(); }, 600)) << "no chest";
  EXPECT_EQ(Slots(chest), (std::vector<float>{1, 1, 0}));
  platform::GameObject& grid = *chest.chestObjects.front()->gameObject().parentObject();
  EXPECT_FALSE(grid.activeSelf());
  ASSERT_TRUE(WaitUntil([&] { return grid.activeSelf(); }, 100));
  EXPECT_EQ(Slots(chest), (std::vector<float>{1, 1, 1}));
  ASSERT_EQ(chest.chestObjects.size(), 6u);

  const int moneyBefore = Player().Currencies.Money();
  for (int i = 0; i < 3; ++i) Tap(*chest.chestObjects[static_cast<size_t>(i)]);
  EXPECT_TRUE(Shown(chest.claimExtraKeysBtn));
  sdk->rewardedWatched = true;
  Press(chest.claimExtraKeysBtn);
  ASSERT_TRUE(WaitUntil([&] { return chest.HasTriesLeft(); }, 10));
  EXPECT_EQ(chest.numberOfTries, 3);
  for (int i = 3; i < 6; ++i) Tap(*chest.chestObjects[static_cast<size_t>(i)]);
  EXPECT_TRUE(Shown(chest.NextBtn));
  EXPECT_FALSE(Shown(chest.refuseBtn));
  int coins = 0, skins = 0;
  Revealed(chest, coins, skins);
  EXPECT_EQ(skins, 1);
  Seconds(4);  // the coins fly and land
  EXPECT_EQ(Player().Currencies.Money() - moneyBefore, coins);
  const std::string chestSkin = chest.chestDatas.front()._missionReward->Key;
  EXPECT_TRUE(Owns(chestSkin)) << chestSkin;

  // The skin: the bar ends at 100 % and a watched claim equips it.
  Press(chest.NextBtn);
  auto& skin = Panel<SkinCompositePanel>();
  ASSERT_TRUE(WaitUntil([&] { return skin.gameObject().activeInHierarchy(); }, 10));
  ASSERT_TRUE(WaitUntil([&] { return Shown(skin.claimBtn); }, 100));
  EXPECT_EQ(skin.rewardProgress->text, "100%");
  Press(skin.claimBtn);

  // The skin is the chain's last panel: its watched claim ends the chain, and the next level
  // comes with no interstitial, the skin owned and worn.
  WaitForTheReload();
  EXPECT_NE(std::find(Player().Equipment.begin(), Player().Equipment.end(), progressSkin), Player().Equipment.end());
  EXPECT_EQ(sdk->Count("ShowInterstitial"), 0);
  EXPECT_EQ(Player().rewardInfo.KeysCount, 0);
  EXPECT_EQ(Player().LevelRewardInfo.KeysCount, 0);
  EXPECT_FLOAT_EQ(Player().rewardInfo.SkinProgress, 0);
  EXPECT_TRUE(Owns(chestSkin));
  EXPECT_TRUE(Owns(progressSkin));
  const std::string stored = platform::Prefs::GetString(tovarn::kPlayerDataKey, "");
  EXPECT_NE(stored.find(R"("rewardInfo":{"Money":0,"KeysCount":0,"SkinProgress":0.0,)"), std::string::npos) << stored;
}

TEST_F(RewardChainE2ETest, TooFewKeysPassTheChestByAndARefusalKeepsTheBankedKey) {
  Load(R"({"completedLevelCount":2,"levelCount":2,"rewardInfo":{"KeysCount":1,"SkinProgress":0.75}})");
  WinTheFight();
  const std::string offered = Player().rewardInfo.SkinReward.Key;
  ASSERT_FALSE(offered.empty());
  MultiplyTheLevelsCoins();
  auto& chest = Panel<ChestCompositePanel>();
  auto& skin = Panel<SkinCompositePanel>();
  bool chestSeen = false;
  ASSERT_TRUE(WaitUntil(
      [&] {
        chestSeen = chestSeen || chest.gameObject().activeInHierarchy();
        return skin.gameObject().activeInHierarchy();
      },
      600));
  // Shown and gone within one frame: never drawn.
  EXPECT_FALSE(chest.gameObject().activeInHierarchy());
  EXPECT_EQ(Player().rewardInfo.KeysCount, 1);

  ASSERT_TRUE(WaitUntil([&] { return Shown(skin.claimBtn); }, 100));
  sdk->rewardedWatched = false;  // abandoned before its end
  Press(skin.claimBtn);
  Seconds(0.1f);
  EXPECT_FALSE(Owns(offered));
  EXPECT_TRUE(Shown(skin.claimBtn));
  ASSERT_TRUE(WaitUntil([&] { return Shown(skin.refuseAwardBtn); }, 150));
  Press(skin.refuseAwardBtn);
  EXPECT_FLOAT_EQ(Player().rewardInfo.SkinProgress, 0);
  EXPECT_EQ(Player().RefusedRewardKey, offered);
  EXPECT_EQ(Player().rewardInfo.KeysCount, 1);

  WaitForTheReload();
  EXPECT_EQ(Player().RefusedRewardKey, offered);
  EXPECT_EQ(Player().rewardInfo.KeysCount, 1);
  EXPECT_FLOAT_EQ(Player().rewardInfo.SkinProgress, 0);
  EXPECT_FALSE(Owns(offered));
  EXPECT_NE(Player().rewardInfo.SkinReward.Key, offered);  // another skin is on offer
  EXPECT_FALSE(Player().rewardInfo.SkinReward.Key.empty());
}

}  // namespace
}  // namespace vendaloo
