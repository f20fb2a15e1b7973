// The skin progress of the win chain: the picture filling with its percentage, the claim at
// 100 %, a claim video watched or abandoned, and a refusal that starts only the skin over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"
#include "model/CompositePanel.h"
#include "model/RewardLoadManager.h"
#include "model/RewardsFixture.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/SkinCompositePanel.h"

namespace vendaloo {
namespace {

// Drives the skin panel through a scripted chain: the constructor swaps in a scripted ad service
// and builds a screen, Start sets the two progress values and activates the chain, and the tests
// then step frames and press buttons. The records `player` and `game` are shared by the screens a
// test builds, so what one run writes stays there until it is overwritten. Grants and chain ends
// are noted by handlers, and the tests compare those notes with the records and the visible
// buttons. The destructor resets the services, so the scripted one does not reach the next test.
class SkinPanelTest : public testing::RewardsTest {
 protected:
  SkinPanelTest() {
    sdk = &platform::Services::Install(std::make_unique<platform::ScriptedPublisherSdk>());
    platform::GameObject& videos = platform::CreateGameObject("RewardLoadManager");
    platform::GameObject& waiting = platform::CreateGameObject("Waiting", &videos.transform());
    videos.AddComponent<RewardLoadManager>().parent = waiting;
    waiting.SetActive(false);
    Build();
    game.LevelRewardInfo.SkinReward.SpriteFill = &fill;
    game.LevelRewardInfo.SkinReward.SpriteOutLine = &outline;
    player.rewardInfo.SkinReward.Key = "ball2";
    player.rewardInfo.SkinRewardCallback.Add(
        [this](platform::Object*, const tovarn::MissionOverArgs& args) { granted.push_back(args.Reward.Key); });
  }
  ~SkinPanelTest() override { platform::Services::Reset(); }

  static platform::Button& Button(const std::string& name, platform::GameObject& parent) {
    return platform::CreateGameObject(name, &parent.transform()).AddComponent<platform::Button>();
  }
  // Builds a new screen and points `root` and `panel` at it; the earlier screen is not destroyed
  // here, so a caller that is done with one destroys it. The deferral stays open while the panel's
  // images, text and buttons are assigned and is closed after the last of them, and the records
  // are inserted after that.
  void Build() {
    platform::GameObject& screen = platform::CreateGameObject("Screen");
    platform::DeferredAwake deferred(engine.scene());
    root = &platform::CreateGameObject("Root", &screen.transform()).AddComponent<CompositePanel>();
    // Copies the values while the event is running. Reading them after the click could not tell a
    // reset made before the chain ended from one made later.
    root->OnTryActivateNextIfNoneLeft.Add([this](platform::Object*) {
      ++chainEnds;
      // What the restart at the chain's end would store.
      progressAtEnd = player.rewardInfo.SkinProgress;
      refusedAtEnd = player.RefusedRewardKey;
    });
    platform::GameObject& object = platform::CreateGameObject("Skin", &root->transform());
    panel = &object.AddComponent<SkinCompositePanel>();
    panel->fillImage = platform::CreateGameObject("Fill", &object.transform()).AddComponent<platform::Image>();
    panel->borderImage = platform::CreateGameObject("Outline", &object.transform()).AddComponent<platform::Image>();
    panel->rewardProgress = platform::CreateGameObject("Percent", &object.transform()).AddComponent<platform::Text>();
    panel->claimBtn = Button("Claim", object);
    panel->refuseAwardBtn = Button("NoThanks", object);
    panel->NextBtn = Button("Continue", object);
    deferred.Close(root->gameObject());
    root->InsertTovarnData(player, game);
  }
  // Both values are fractions of 1 and have to be in the records before ActivateNext, which starts
  // the panel on them.
  void Start(float saved, float share) {
    player.rewardInfo.SkinProgress = saved;
    game.LevelRewardInfo.SkinProgress = share;
    root->ActivateNext();
  }
  static bool Shown(const platform::Ref<platform::Button>& button) { return button->gameObject().activeSelf(); }
  std::string Percent() const { return panel->rewardProgress->text; }

  platform::ScriptedPublisherSdk* sdk = nullptr;
  tovarn::PlayerData player;
  tovarn::GameData game;
  CompositePanel* root = nullptr;
  SkinCompositePanel* panel = nullptr;
  platform::Sprite fill, outline;
  std::vector<std::string> granted;
  int chainEnds = 0;
  // No progress in these tests is negative, so -1 still standing means the chain has not ended.
  float progressAtEnd = -1;
  std::string refusedAtEnd;
};

TEST_F(SkinPanelTest, ThePictureFillsFromTheOldProgressToTheNew) {
  struct Case {
    float saved;
    float share;
    const char* halfway;
    const char* end;
    bool claim;
    float stored;
  };
  // Half of the first share gives 0.5 + 0.125 = 0.625, shown as 62%. The second reaches 0.875 and
  // shows 87%, so the percentage is cut, not rounded. The third passes 1 at 1.025: the text stops
  // at 100% while the stored progress runs on to 1.15.
  for (const Case& c : {Case{0.5f, 0.25f, "62%", "75%", false, 0.75f}, Case{0.75f, 0.25f, "87%", "100%", true, 1.0f},
                        Case{0.9f, 0.25f, "100%", "100%", true, 1.15f}}) {
    SCOPED_TRACE(std::to_string(c.saved) + " + " + std::to_string(c.share));
    Build();
    Start(c.saved, c.share);
    EXPECT_EQ(panel->fillImage->sprite, &fill);
    EXPECT_EQ(panel->borderImage->sprite, &outline);
    EXPECT_FLOAT_EQ(panel->fillImage->fillAmount, c.saved);
    EXPECT_FALSE(Shown(panel->NextBtn));
    Frames(25);  // half of the second
    EXPECT_TRUE(panel->rewardProgress->gameObject().activeSelf());
    EXPECT_EQ(Percent(), c.halfway);
    // 51 frames in all, one past the full second, so the filling has finished.
    Frames(26);
    EXPECT_EQ(Percent(), c.end);
    EXPECT_FLOAT_EQ(panel->fillImage->fillAmount, c.saved + c.share);
    EXPECT_FLOAT_EQ(player.rewardInfo.SkinProgress, c.stored);
    // The level's share is used up once it has been added to the player's progress, so it cannot
    // be added a second time.
    EXPECT_FLOAT_EQ(game.LevelRewardInfo.SkinProgress, 0);
    EXPECT_EQ(Shown(panel->claimBtn), c.claim);
    EXPECT_EQ(Shown(panel->NextBtn), !c.claim);
    EXPECT_FALSE(Shown(panel->refuseAwardBtn));
    // The refusal button comes later than the claim: hidden when the picture is full, shown by the
    // end of these frames. Without a claim it stays hidden.
    Frames(100);  // 2 s
    EXPECT_EQ(Shown(panel->refuseAwardBtn), c.claim);
    EXPECT_EQ(Shown(panel->NextBtn), !c.claim);
    platform::Destroy(root->gameObject().parentObject());
    Frames(1);
  }
}

TEST_F(SkinPanelTest, AClaimGrantsOnlyForAVideoWatchedToItsEnd) {
  Start(0.75f, 0.25f);
  // Long enough for the one-second filling, too short for the refusal button.
  Frames(60);
  ASSERT_TRUE(Shown(panel->claimBtn));
  sdk->rewardedWatched = false;
  panel->claimBtn->onClick.Invoke();
  Frames(2);
  // An abandoned video costs nothing: progress stays at 1, the claim can be pressed again and the
  // chain waits.
  EXPECT_TRUE(granted.empty());
  EXPECT_TRUE(Shown(panel->claimBtn));
  EXPECT_FLOAT_EQ(player.rewardInfo.SkinProgress, 1);
  EXPECT_FALSE(game.AdsInfo.RewardWatched);
  EXPECT_EQ(chainEnds, 0);

  // The same panel is pressed again, so this also shows that the first attempt left it usable. One
  // key in `granted` means the failed try added none.
  sdk->rewardedWatched = true;
  panel->claimBtn->onClick.Invoke();
  Frames(2);
  EXPECT_EQ(granted, (std::vector<std::string>{"ball2"}));
  EXPECT_FLOAT_EQ(player.rewardInfo.SkinProgress, 0);
  EXPECT_FALSE(Shown(panel->claimBtn));
  EXPECT_TRUE(game.AdsInfo.RewardWatched);
  EXPECT_EQ(chainEnds, 1);
}

TEST_F(SkinPanelTest, ARefusalStartsOnlyTheSkinOverAndIsWrittenBeforeTheChainEnds) {
  player.rewardInfo.Money = 120;
  player.rewardInfo.KeysCount = 2;
  int saves = 0;
  tovarn::Bootstrap::OnSaveEvent.Add([&] { ++saves; });
  Start(0.75f, 0.25f);
  // The filling takes 50 frames and the refusal button follows within 100 more, so 160 leaves a
  // few to spare.
  Frames(160);
  ASSERT_TRUE(Shown(panel->refuseAwardBtn));
  panel->refuseAwardBtn->onClick.Invoke();
  // No frame runs between the click and these checks: the refusal has to finish its writes, its
  // save and the chain's end inside the click.
  EXPECT_EQ(chainEnds, 1);
  EXPECT_FLOAT_EQ(progressAtEnd, 0);
  EXPECT_EQ(refusedAtEnd, "ball2");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(player.RefusedRewardKey, "ball2");
  EXPECT_FLOAT_EQ(player.rewardInfo.SkinProgress, 0);
  EXPECT_EQ(player.rewardInfo.SkinReward.Key, "");
  EXPECT_FALSE(player.rewardInfo.SkinRewardCallback.HasHandlers());
  EXPECT_EQ(player.rewardInfo.Money, 120);
  EXPECT_EQ(player.rewardInfo.KeysCount, 2);
  EXPECT_TRUE(granted.empty());
}

}  // namespace
}  // namespace vendaloo
