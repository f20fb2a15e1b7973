// The win's coins through the real scene, headless: the multiplier panel's refuse banks them, its
// collect bursts, saves and climbs the counter, the next level follows; a process ended at the
// collect or before it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/MoneyCounter.h"
#include "framework/screens/ResultUIScreen.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/CoinsSpawner.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/input/Input.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/IncreaseRewardCompositeUI.h"
#include "rewards/SkinCompositePanel.h"
#include "scene/GameScene.h"

namespace vendaloo {
namespace {

class RewardsE2ETest : public ::testing::Test {
 protected:
  static constexpr float kRewardFrame = 1.0f / 50.0f;
  RewardsE2ETest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::Services::Reset();
    platform::Services::Install(std::make_unique<platform::ScriptedPublisherSdk>());
    platform::Random::InitState(1);  // a seed whose scripted fights are both won
    Launch();
  }
  ~RewardsE2ETest() override {
    CoinsSpawner::ClearQueue();
    tovarn::ResetRunStatics();
    platform::Services::Reset();
  }

  // A new process on the same store.
  void Launch() {
    tovarn::ResetRunStatics();
    RegisterGameScene();
    engine.LoadSceneNow(kGameSceneIndex);
  }
  static tovarn::EGamestate State() {
    return tovarn::Bootstrap::currentState ? tovarn::Bootstrap::GetCurrentGamestate() : tovarn::EGamestate{};
  }
  static tovarn::PlayerData& Player() {
    for (const auto& item : tovarn::Bootstrap::itemsToInject)
      if (auto* player = dynamic_cast<tovarn::PlayerData*>(item.get())) return *player;
    throw std::logic_error("no player record");
  }
  static platform::json::Json Stored() {
    return platform::json::Json::parse(platform::Prefs::GetString(tovarn::kPlayerDataKey));
  }
  static IncreaseRewardCompositeUI* Claim() { return platform::FindObjectOfType<IncreaseRewardCompositeUI>(true); }
  // "No thanks" is up: the panel offers the level's coins as they are.
  static bool ClaimOffered() {
    IncreaseRewardCompositeUI* claim = Claim();
    return claim && claim->refuseBtn && claim->refuseBtn->gameObject().activeInHierarchy();
  }
  // The skin progress panel after the multiplier waits for its way on: pressed as it shows.
  static void PassSkinProgressOn() {
    if (auto* skin = platform::FindObjectOfType<SkinCompositePanel>();
        skin && skin->NextBtn && skin->NextBtn->gameObject().activeInHierarchy())
      skin->NextBtn->onClick.Invoke();
  }
  // The scripted player wins the level; the multiplier panel is left to the test.
  void WinUntilTheClaimIsOffered() {
    bool fingerLifted = false;
    for (int frame = 0; frame < 400 * 50 && !ClaimOffered(); ++frame) {
      // The player's first frame of the result lifts the finger it held all fight.
      if (!fingerLifted) player.BeforeFrame();
      fingerLifted = State() == tovarn::EGamestate::Result;
      engine.Tick(kRewardFrame);
    }
    ASSERT_TRUE(ClaimOffered()) << "no win reached the claim";
    ASSERT_EQ(State(), tovarn::EGamestate::Result);
  }
  void Tap(platform::GameObject& widget) {
    const glm::vec2 at = platform::RectTransform::Of(widget).ScreenRect().center();
    platform::Input::FeedPointerPress(at);
    engine.Tick(kRewardFrame);
    platform::Input::FeedPointerRelease(at);
    engine.Tick(kRewardFrame);
  }

  platform::Engine engine;
  AutoPlayer player;
};

TEST_F(RewardsE2ETest, TheClaimPaysTheLevelsCoinsAndTheNextLevelFollows) {
  WinUntilTheClaimIsOffered();
  IncreaseRewardCompositeUI& claim = *Claim();
  EXPECT_EQ(claim.baseRewardAmmountText->text, "+100");
  Tap(claim.refuseBtn->gameObject());
  EXPECT_EQ(claim.baseRewardAmmountText->text, "+100");
  EXPECT_EQ(Stored()["rewardInfo"]["Money"], 100);  // banked and saved at once
  const std::string beforeClaim = platform::Prefs::GetString(tovarn::kPlayerDataKey);

  Tap(claim.claimFinalBtn->gameObject());
  // That frame: the burst on top of the canvas, and the coins saved with the emptied record.
  platform::Transform& canvas = claim.GetComponentInParent<platform::Canvas>()->transform();
  platform::Transform* burst = canvas.GetChild(canvas.childCount() - 1);
  EXPECT_EQ(burst->gameObject().name, "DynamicParent");
  ASSERT_EQ(burst->childCount(), 20);
  for (platform::Transform* coin : burst->children()) EXPECT_NEAR(coin->localScale().x, 0.4f, 1e-5f);
  const platform::json::Json saved = Stored();
  EXPECT_EQ(saved["Currencies"]["money"], 100);
  EXPECT_EQ(saved["rewardInfo"]["Money"], 0);
  const std::string atClaim = platform::Prefs::GetString(tovarn::kPlayerDataKey);

  // The counter climbs in ten steps 140 ms apart.
  auto& counter = tovarn::MoneyCounter::Of(
      *platform::FindObjectOfType<tovarn::ResultUIScreen>(true)->CommonCanvasComponent()->MoneyText());
  std::vector<std::pair<int, int>> steps;  // frame, value
  int last = counter.shown();
  for (int frame = 1; frame <= 100; ++frame) {
    engine.Tick(kRewardFrame);
    if (counter.shown() != last) steps.emplace_back(frame, last = counter.shown());
  }
  ASSERT_EQ(steps.size(), 9u) << "the first step is drawn in the claim's frame";
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_NEAR(steps[i].first - steps[i - 1].first, 7, 1);
  EXPECT_EQ(steps.back().second, 100);

  // After the collect and the chain's later panels, the next level.
  for (int frame = 0; frame < 400 && State() != tovarn::EGamestate::Drawing; ++frame) {
    PassSkinProgressOn();
    engine.Tick(kRewardFrame);
  }
  EXPECT_EQ(State(), tovarn::EGamestate::Drawing);
  EXPECT_EQ(Player().completedLevelCount, 1);
  EXPECT_EQ(Player().Currencies.Money(), 100);

  // A process ended in the claim's frame comes back with the coins.
  platform::Prefs::SetString(tovarn::kPlayerDataKey, atClaim);
  Launch();
  engine.Tick(kRewardFrame);
  EXPECT_EQ(Player().Currencies.Money(), 100);
  EXPECT_EQ(Player().rewardInfo.Money, 0);

  // One ended after the refuse keeps them banked: the next win's claim step shows both levels'.
  platform::Prefs::SetString(tovarn::kPlayerDataKey, beforeClaim);
  Launch();
  engine.Tick(kRewardFrame);
  EXPECT_EQ(Player().Currencies.Money(), 0);
  EXPECT_EQ(Player().rewardInfo.Money, 100);
  WinUntilTheClaimIsOffered();
  EXPECT_EQ(Claim()->baseRewardAmmountText->text, "+100");
  Tap(Claim()->refuseBtn->gameObject());
  EXPECT_EQ(Claim()->baseRewardAmmountText->text, "+200");
}

}  // namespace
}  // namespace vendaloo
