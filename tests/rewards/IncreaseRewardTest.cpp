// The multiplier panel of the win chain: the swinging arrow's sector times a watched video, the
// refuse, the banking and its save, the collect through the grant, and late video answers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"
#include "model/CompositePanel.h"
#include "model/RewardLoadManager.h"
#include "model/RewardsFixture.h"
#include "platform/Scene.h"
#include "platform/services/NetworkService.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/IncreaseRewardCompositeUI.h"
#include "rewards/MultiplyerArrow.h"

namespace vendaloo {
namespace {

using Stage = IncreaseRewardCompositeUI::Stage;

// Drives IncreaseRewardCompositeUI as the only panel of a CompositePanel chain, with a scripted
// sdk in place of real videos. Build wires and wakes the screen and starts the offer; a test then
// usually holds the arrow at a chosen angle, presses claim or refuse, and lets seconds pass. The
// coins move from the level's record to the player's when the offer ends, and from there to the
// grant on collect. Each save event notes the player's money at that moment, which shows what was
// stored and when.
class IncreaseRewardTest : public testing::RewardsTest {
 protected:
  IncreaseRewardTest() {
    // Clears whatever services are installed already, so the scripted sdk goes into an empty set.
    platform::Services::Reset();
    sdk = &platform::Services::Install(std::make_unique<platform::ScriptedPublisherSdk>());
    platform::CreateGameObject("RewardLoadManager").AddComponent<RewardLoadManager>();
    // Copies the amount during the save itself, so a later collect that empties the record can't
    // hide what was stored.
    tovarn::Bootstrap::OnSaveEvent.Add([this] { banked.push_back(player->rewardInfo.Money); });
    game->LevelRewardInfo.Money = 100;
    // Past the fourth win, so the cross promo square is expected unless a test lowers the count
    // before Build.
    player->completedLevelCount = 7;
  }
  ~IncreaseRewardTest() override { platform::Services::Reset(); }

  // Screen > Root > Multiplier, woken as a scene load would, then the chain started.
  void Build(float pop = 1.1f) {
    platform::GameObject& screen = platform::CreateGameObject("Screen");
    platform::DeferredAwake deferred(engine.scene());
    root = &platform::CreateGameObject("Root", &screen.transform()).AddComponent<CompositePanel>();
    root->OnTryActivateNextIfNoneLeft.Add([this](platform::Object*) { ++chainEnded; });
    platform::GameObject& object = platform::CreateGameObject("Multiplier", &root->transform());
    panel = &object.AddComponent<IncreaseRewardCompositeUI>();
    platform::Transform& t = object.transform();
    platform::GameObject& dial = platform::CreateGameObject("Dial", &t);
    arrow = &dial.AddComponent<MultiplyerArrow>();
    // Each angle is the outer border of the sector whose multiplier stands at the same index, on
    // either side of the centre: up to 10 degrees pays x4, up to 28 x3, up to 48 x2 and up to 70
    // x1.5.
    arrow->angles = {10, 28, 48, 70};
    arrow->multiplyeers = {4, 3, 2, 1.5f};
    arrow->arrowTransformForRot = platform::CreateGameObject("Arrow", &dial.transform()).transform();
    arrow->easingPowerToCenter = 1.6f;
    arrow->arrowPeriod = 1.8f;
    panel->multiplyerArrow = *arrow;
    panel->timeToPunch = 0.25f;
    panel->timeToNormal = 0.25f;
    // The punch and the return take 0.25 s each, so the delay is what remains of the pop: 1.1 -
    // 0.5 = 0.6 s.
    panel->delay = pop - 0.5f;
    panel->baseRewardAmmountText = platform::CreateGameObject("Amount", &t).AddComponent<platform::Text>();
    for (auto* button : {&panel->claimBtn, &panel->refuseBtn, &panel->claimFinalBtn})
      *button = platform::CreateGameObject("Button", &t).AddComponent<platform::Button>();
    panel->claimBtnShadow = platform::CreateGameObject("Shadow", &t);
    panel->squareRectTransform = platform::RectTransform::Of(platform::CreateGameObject("Square", &t));
    panel->dailyMissionsDB = &missions;
    panel->charSkinDB = &balls;
    // Everything wakes here, with all fields set; the records follow, and only then does the chain
    // start.
    deferred.Close(screen);
    root->InsertTovarnData(*player, *game);
    root->ActivateNext();
    Frames(1);
  }
  // The arrow stopped at `degrees`, as a press at that moment finds it.
  void HoldArrowAt(float degrees) {
    // Stopped first, or the swing would carry the arrow off the angle set next.
    arrow->StopMoving();
    arrow->SetAngle(degrees);
  }
  static bool Shown(const platform::Ref<platform::Button>& button) { return button->gameObject().activeSelf(); }
  // Fifty frames a second; the added half rounds to the nearest frame, so a float product just
  // below 95 still gives 95.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 50 + 0.5f)); }

  std::shared_ptr<tovarn::PlayerData> player = std::make_shared<tovarn::PlayerData>();
  std::shared_ptr<tovarn::GameData> game = std::make_shared<tovarn::GameData>();
  platform::ScriptedPublisherSdk* sdk = nullptr;
  CompositePanel* root = nullptr;
  IncreaseRewardCompositeUI* panel = nullptr;
  MultiplyerArrow* arrow = nullptr;
  std::vector<int> banked;  // rewardInfo.Money at each save
  int chainEnded = 0;
};

TEST_F(IncreaseRewardTest, OffersTheLevelsCoinsWithTheRefuseAfterTwoSeconds) {
  Build();
  EXPECT_EQ(panel->stage(), Stage::Offering);
  EXPECT_EQ(panel->baseRewardAmmountText->text, "+100");
  EXPECT_TRUE(Shown(panel->claimBtn));
  EXPECT_FALSE(Shown(panel->claimFinalBtn));
  EXPECT_FALSE(Shown(panel->refuseBtn));
  const float before = arrow->SignedAngle();
  // 1.9 s and then 2.1 s in total put the refuse button's appearance on either side of two
  // seconds.
  Seconds(1.9f);
  EXPECT_NE(arrow->SignedAngle(), before);  // swinging
  EXPECT_FALSE(Shown(panel->refuseBtn));
  Seconds(0.2f);
  EXPECT_TRUE(Shown(panel->refuseBtn));
  EXPECT_TRUE(sdk->crossPromoSquare.has_value());
}

// A watched video multiplies by the sector the press froze; the banked coins are saved at once
// and the collect pays them through the grant, then the chain moves on.
TEST_F(IncreaseRewardTest, AWatchedVideoMultipliesByTheFrozenSectorAndTheCollectPaysIt) {
  Build();
  // The sign is only the side: 20 lies between the borders 10 and 28, the second sector.
  HoldArrowAt(-20);  // x3
  panel->claimBtn->onClick.Invoke();
  EXPECT_EQ(panel->stage(), Stage::Frozen);
  EXPECT_FALSE(Shown(panel->claimBtn));
  EXPECT_FALSE(panel->claimBtnShadow->activeSelf());
  EXPECT_FALSE(sdk->crossPromoSquare.has_value());
  Seconds(0.9f);
  EXPECT_EQ(sdk->Count("ShowRewardedVideo"), 0);  // still popping: 1.1 s waits one whole second
  Seconds(0.2f);
  EXPECT_EQ(sdk->Count("ShowRewardedVideo"), 1);
  // Leaves time for the sdk's answer to reach the panel.
  Frames(2);
  EXPECT_EQ(panel->stage(), Stage::Claimable);
  // 100 x 3. The level's coins are zeroed along with it, so the same reward can't be banked twice.
  EXPECT_EQ(player->rewardInfo.Money, 300);
  EXPECT_EQ(game->LevelRewardInfo.Money, 0);
  EXPECT_EQ(banked, std::vector<int>{300});
  EXPECT_TRUE(game->AdsInfo.RewardWatched);
  EXPECT_GT(game->AdsInfo.lastTimeSinceStartupWatchedAds, 0);
  EXPECT_EQ(panel->baseRewardAmmountText->text, "+300");
  EXPECT_TRUE(Shown(panel->claimFinalBtn));
  EXPECT_FALSE(Shown(panel->refuseBtn));
  EXPECT_FALSE(arrow->gameObject().activeSelf());

  panel->claimFinalBtn->onClick.Invoke();
  panel->claimFinalBtn->onClick.Invoke();  // a second press pays nothing more
  EXPECT_EQ(currencyGrants, std::vector<int>{300});
  // The collect empties the record because the grant now pays those 300 coins.
  EXPECT_EQ(player->rewardInfo.Money, 0);
  // 2.9 s and then 3.1 s bracket the three seconds between the collect and the chain moving on.
  Seconds(2.9f);
  EXPECT_EQ(chainEnded, 0);
  Seconds(0.2f);
  EXPECT_EQ(chainEnded, 1);
}

TEST_F(IncreaseRewardTest, TheRefuseBanksTheBaseAndShowsNoVideo) {
  Build();
  // The refuse button is hidden for the first two seconds, so a player could not press it sooner.
  Seconds(2.1f);
  panel->refuseBtn->onClick.Invoke();
  EXPECT_EQ(panel->stage(), Stage::Claimable);
  EXPECT_EQ(player->rewardInfo.Money, 100);
  EXPECT_EQ(banked, std::vector<int>{100});  // kept by a process ended before the collect
  EXPECT_EQ(panel->baseRewardAmmountText->text, "+100");
  panel->claimBtn->onClick.Invoke();  // hidden by now; it offers nothing more
  Seconds(2);
  EXPECT_EQ(sdk->Count("ShowRewardedVideo"), 0);
  EXPECT_FALSE(game->AdsInfo.RewardWatched);
}

// "No thanks" pressed while the arrow is frozen: no video afterwards, and an answer of a video
// already showing changes nothing.
TEST_F(IncreaseRewardTest, ARefuseWhileFrozenEndsTheOffer) {
  for (const bool videoShowing : {false, true}) {
    SCOPED_TRACE(videoShowing ? "video showing" : "still popping");
    Build();
    // The video stays open until the test finishes it, which leaves room to refuse while it shows.
    sdk->autoFinish = false;
    Seconds(2.1f);
    // Inside the innermost sector, x4: a video wrongly counted would bank 400 rather than the 100
    // expected below.
    HoldArrowAt(5);
    panel->claimBtn->onClick.Invoke();
    // Past the one-second wait of the default pop, so the video is already up in this round only.
    if (videoShowing) Seconds(1.1f);
    ASSERT_EQ(sdk->Count("ShowRewardedVideo"), videoShowing ? 1 : 0);
    EXPECT_TRUE(Shown(panel->refuseBtn));
    panel->refuseBtn->onClick.Invoke();
    // Long enough for the wait to run out in the popping round too; a video that was not called
    // off would show by now.
    Seconds(1.2f);
    if (videoShowing) sdk->FinishRewardedVideo(true);
    Frames(2);
    EXPECT_EQ(sdk->Count("ShowRewardedVideo"), videoShowing ? 1 : 0);
    EXPECT_EQ(player->rewardInfo.Money, 100);
    EXPECT_EQ(game->LevelRewardInfo.Money, 0);
    EXPECT_FALSE(game->AdsInfo.RewardWatched);
    EXPECT_EQ(panel->stage(), Stage::Claimable);
    EXPECT_TRUE(Shown(panel->claimFinalBtn));
    // Both rounds share the records and the sdk, so the coins go back to the level and the call
    // list is emptied.
    player->rewardInfo.Money = 0;
    game->LevelRewardInfo.Money = 100;
    sdk->calls.clear();
  }
}

TEST_F(IncreaseRewardTest, AVideoNotWatchedOffersTheArrowAgain) {
  Build();
  sdk->rewardedWatched = false;
  // 40 degrees is in the x2 sector, yet without a watched video nothing may be paid.
  HoldArrowAt(-40);
  panel->claimBtn->onClick.Invoke();
  Seconds(1.2f);
  EXPECT_EQ(panel->stage(), Stage::Offering);
  EXPECT_TRUE(Shown(panel->claimBtn));
  EXPECT_TRUE(panel->claimBtnShadow->activeSelf());
  EXPECT_EQ(player->rewardInfo.Money, 0);
  EXPECT_EQ(game->LevelRewardInfo.Money, 100);
  // Relaunched from the negative border of the side it stopped on, swinging to the centre.
  const float relaunched = arrow->SignedAngle();
  EXPECT_LT(relaunched, -40);
  Frames(1);
  // The angle is negative, so growing means moving towards the centre at 0.
  EXPECT_GT(arrow->SignedAngle(), relaunched);
  // About 2.2 s have now passed since the offer began, but less than two since it came back, so
  // the refuse button's two seconds run from the first offer.
  Seconds(1);
  EXPECT_TRUE(Shown(panel->refuseBtn));
  EXPECT_TRUE(banked.empty());
}

TEST_F(IncreaseRewardTest, ThePopWaitsItsWholeSeconds) {
  struct Case {
    float pop;
    int ms;
  };
  // The wait drops the fraction: 0.9 s gives none, and 1.6 s gives 1000 ms where rounding would
  // give 2000.
  for (const Case c : {Case{0.9f, 0}, Case{1.6f, 1000}, Case{2.2f, 2000}}) {
    SCOPED_TRACE(c.pop);
    Build(c.pop);
    EXPECT_EQ(panel->FreezeWaitMs(), c.ms);
    panel->claimBtn->onClick.Invoke();
    // No frame runs after the press, so a zero wait has to show the video within the press itself.
    EXPECT_EQ(sdk->Count("ShowRewardedVideo"), c.ms == 0 ? 1 : 0);
    sdk->calls.clear();
  }
}

TEST_F(IncreaseRewardTest, TheSquareFromTheFourthWinAndNoClaimOffline) {
  // One win short of the fourth, set before Build because the panel decides about the square as it
  // starts.
  player->completedLevelCount = 3;
  Build();
  EXPECT_FALSE(sdk->crossPromoSquare.has_value());
  EXPECT_EQ(sdk->Count("RequestCrossPromoSquare"), 0);
  // Goes offline only after the offer is up, so the check has to be made at the press.
  auto& network = platform::Services::Install(std::make_unique<platform::ScriptedNetwork>());
  network.reachability = platform::NetworkReachability::NotReachable;
  panel->claimBtn->onClick.Invoke();
  EXPECT_EQ(panel->stage(), Stage::Offering);
  EXPECT_TRUE(Shown(panel->claimBtn));
  // Twice the one-second wait, so a video that was merely delayed would be seen.
  Seconds(2);
  EXPECT_EQ(sdk->Count("ShowRewardedVideo"), 0);
}

}  // namespace
}  // namespace vendaloo
