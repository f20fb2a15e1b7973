// The daily missions and the result flow through the real scene, headless, with a fake clock:
// the sixth win unlocks the missions, a boss won with the multiplier's video pays the frozen
// sector, a day later a new set is skipped and claimed whole; a loss offers the retry, and an
// interstitial holds the reload until it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "SceneRecords.h"
#include "app/AutoPlayer.h"
#include "daily/DailyMissionsData.h"
#include "daily/DailyMissionsSystem.h"
#include "daily/MissionUIObject.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/DailyMissionsUIScreen.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/ResultUIScreen.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/CoinsSpawner.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/IncreaseRewardCompositeUI.h"
#include "rewards/MultiplyerArrow.h"
#include "rewards/SkinCompositePanel.h"
#include "scene/GameScene.h"

namespace vendaloo {
namespace {

using Json = platform::json::Json;
using tovarn::EGamestate;
using Stage = IncreaseRewardCompositeUI::Stage;

constexpr float kFrame = 1.0f / 50.0f;
// The set drawn for this seed on the clock's day, as stored.
constexpr const char* kExpectedSet =
    R"({"currentMissions":[{"type":0,"title":"Win 3 levels","rewardCount":250,"missionCurrentCount":0,)"
    R"("missionNeededCount":3,"isCompleted":false,"isClaimed":false},{"type":1,"title":"Beat a boss",)"
    R"("rewardCount":500,"missionCurrentCount":0,"missionNeededCount":1,"isCompleted":false,"isClaimed":false},)"
    R"({"type":5,"title":"Run out of ink twice","rewardCount":750,"missionCurrentCount":0,"missionNeededCount":2,)"
    R"("isCompleted":false,"isClaimed":false}],"mainMissionKey":"ballE2","endTime":"12/26/2026 10:00:00",)"
    R"("isMissionsUnlocked":true})";

using e2e::Record;
using e2e::State;

class DailyResultE2ETest : public ::testing::Test {
 protected:
  DailyResultE2ETest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::Services::Reset();
    sdk = &platform::Services::Install(std::make_unique<platform::ScriptedPublisherSdk>());
    platform::Random::InitState(4);  // draws a set with both a level and a boss mission
    clock.SetLocal(2026, 12, 25, 10, 0, 0);
    platform::Clock::Use(&clock);
  }
  ~DailyResultE2ETest() override {
    CoinsSpawner::ClearQueue();
    tovarn::ResetRunStatics();
    platform::Services::Reset();
    platform::Clock::Use(nullptr);
    platform::Time::timeScale = 1;
  }

  // A new process on the same store, at the drawing of its level.
  void Launch() {
    tovarn::ResetRunStatics();
    RegisterGameScene();
    engine.LoadSceneNow(kGameSceneIndex);
    for (int frame = 0; frame < 100 && !(State() == EGamestate::Drawing && Game() && Game()->playerPlane); ++frame)
      engine.Tick(kFrame);
    ASSERT_EQ(State(), EGamestate::Drawing);
  }
  static tovarn::GameData* Game() { return Record<tovarn::GameData>(); }
  static tovarn::PlayerData& Player() { return *Record<tovarn::PlayerData>(); }
  static Json Stored(const char* key = tovarn::kPlayerDataKey) { return Json::parse(platform::Prefs::GetString(key)); }
  template <class S>
  static S& Screen() {
    return tovarn::UIManager::GetUIScreen<S>();
  }
  static IncreaseRewardCompositeUI& Multiplier() {
    return *platform::FindObjectOfType<IncreaseRewardCompositeUI>(true);
  }
  static bool Shown(const platform::Component* widget) { return widget && widget->gameObject().activeInHierarchy(); }
  template <class Done>
  bool Until(Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return true;
      engine.Tick(kFrame);
    }
    return done();
  }
  void Tap(const platform::Component& widget) {
    const glm::vec2 at = platform::RectTransform::Of(widget.gameObject()).ScreenRect().center();
    platform::Input::FeedPointerPress(at);
    engine.Tick(kFrame);
    platform::Input::FeedPointerRelease(at);
    engine.Tick(kFrame);
  }
  // The scripted player draws, arms and launches; the fight ends with the game's own end event.
  void PlayToResult(bool win) {
    for (int frame = 0; frame < 3000 && State() != EGamestate::Game; ++frame) {
      player.BeforeFrame();
      engine.Tick(kFrame);
    }
    ASSERT_EQ(State(), EGamestate::Game) << "the fight never began";
    player.BeforeFrame();  // lets go of the drawing's finger
    tovarn::EventManager::Instance()->EndGame(win);
    ASSERT_TRUE(Until([] { return State() == EGamestate::Result; }, 10));
  }
  // Through the rest of the chain to the next level.
  void UntilTheNextLevel() {
    const int before = Game()->GetInstanceID();
    ASSERT_TRUE(Until(
        [&] {
          if (auto* skin = platform::FindObjectOfType<SkinCompositePanel>();
              skin && skin->NextBtn && Shown(skin->NextBtn.Get()))
            skin->NextBtn->onClick.Invoke();
          return Game() && Game()->GetInstanceID() != before && State() == EGamestate::Drawing;
        },
        1500));
  }

  platform::Engine engine;
  platform::FakeClock clock;
  platform::ScriptedPublisherSdk* sdk = nullptr;
  AutoPlayer player;
};

TEST_F(DailyResultE2ETest, TheSixthWinUnlocksTheMissionsABossWinIsMultipliedAndADayLaterASetIsClaimedWhole) {
  platform::Prefs::SetString(tovarn::kPlayerDataKey, R"({"completedLevelCount":5,"levelCount":8})");
  Launch();
  EXPECT_FALSE(Screen<tovarn::DrawingUIScreen>().DailyMissionsButton()->gameObject().activeSelf());

  // The sixth win counts no mission yet.
  PlayToResult(true);
  IncreaseRewardCompositeUI& first = Multiplier();
  ASSERT_TRUE(Until([&] { return Shown(first.refuseBtn.Get()); }, 400));
  Tap(*first.refuseBtn);
  Tap(*first.claimFinalBtn);
  UntilTheNextLevel();
  EXPECT_EQ(Player().Currencies.Money(), 100);

  // The next load opens the missions by itself with a new set.
  auto& missions = Screen<tovarn::DailyMissionsUIScreen>();
  EXPECT_TRUE(missions.screen->activeSelf());
  const std::string drawn = platform::Prefs::GetString(kDailyMissionsKey);
  EXPECT_EQ(drawn, kExpectedSet) << drawn;
  Tap(*missions.CloseButton());
  EXPECT_FALSE(missions.screen->activeSelf());

  // A boss, won with the video: the frozen sector times 100, stored in the collect's frame.
  PlayToResult(true);
  ASSERT_TRUE(Game()->LevelInfo.IsBossLevel);
  IncreaseRewardCompositeUI& boss = Multiplier();
  ASSERT_TRUE(Until([&] { return boss.stage() == Stage::Offering && Shown(boss.claimBtn.Get()); }, 400));
  Tap(*boss.claimBtn);
  const float multiplier = boss.multiplyerArrow->GetCurMult();
  ASSERT_TRUE(Until([&] { return boss.stage() == Stage::Claimable; }, 200));
  const int won = static_cast<int>(multiplier * 100);
  EXPECT_EQ(boss.baseRewardAmmountText->text, "+" + std::to_string(won));
  const int adsBefore = sdk->Count("ShowInterstitial");
  Tap(*boss.claimFinalBtn);
  EXPECT_EQ(Stored()["Currencies"]["money"], 100 + won);
  EXPECT_EQ(Stored()["rewardInfo"]["Money"], 0);
  UntilTheNextLevel();
  EXPECT_EQ(sdk->Count("ShowInterstitial"), adsBefore) << "a video was watched";
  EXPECT_EQ(Player().completedLevelCount, 7);
  EXPECT_EQ(Player().levelCount, 10);
  EXPECT_EQ(Player().completedBossCount, 1);
  EXPECT_EQ(Stored()["LevelRewardInfo"], platform::json::ToJson(tovarn::RewardInfo{}));
  const Json counted = Stored(kDailyMissionsKey)["currentMissions"];
  for (const Json& mission : counted) {
    const int type = mission["type"];
    if (type == 0) {
      EXPECT_EQ(mission["missionCurrentCount"], 1) << "CompleteLevels";
    }
    if (type == 1) {
      EXPECT_TRUE(mission["isCompleted"].get<bool>()) << "BossWin";
    }
  }

  // A day later: a new set, every mission skipped by video and claimed.
  clock.Advance(std::chrono::hours(24) + std::chrono::seconds(1));
  Launch();
  engine.Tick(kFrame);
  const Json renewed = Stored(kDailyMissionsKey);
  EXPECT_EQ(renewed["endTime"], "12/27/2026 10:00:01");
  const std::string prize = renewed["mainMissionKey"];
  ASSERT_FALSE(prize.empty());
  const int before = Player().Currencies.Money();
  platform::Button& open = *Screen<tovarn::DrawingUIScreen>().DailyMissionsButton();
  ASSERT_TRUE(Shown(&open));
  Tap(open);
  ASSERT_TRUE(Screen<tovarn::DailyMissionsUIScreen>().screen->activeSelf());
  const auto& rows = tovarn::Bootstrap::GetSystem<DailyMissionsSystem>().MissionRows();
  for (const auto& row : rows) {
    Tap(*row->SkipButton());
    engine.Ticks(3, kFrame);
    ASSERT_TRUE(Shown(row->ClaimButton()));
    Tap(*row->ClaimButton());
  }
  EXPECT_EQ(Player().Currencies.Money(), before + 1500);
  const auto& owned = Player().Inventory;
  EXPECT_EQ(std::count(owned.begin(), owned.end(), prize), 1);
  EXPECT_EQ(Player().Equipment[0], prize);
  EXPECT_EQ(Stored()["Currencies"]["money"], before + 1500);
}

TEST_F(DailyResultE2ETest, ALossOffersTheRetryAndAnInterstitialHoldsTheReloadUntilItCloses) {
  platform::Prefs::SetString(tovarn::kPlayerDataKey, R"({"completedLevelCount":2,"levelCount":2})");
  Launch();
  PlayToResult(false);
  auto& result = Screen<tovarn::ResultUIScreen>();
  const double entered = platform::Time::time;
  ASSERT_TRUE(Until([&] { return result.losePanel->activeSelf(); }, 3000));
  EXPECT_NEAR(platform::Time::time - entered, 3.0, 0.05) << "three seconds of game time";
  // Retry twice: one reload, no interstitial this early in the run.
  const int before = Game()->GetInstanceID();
  // Pressed twice before the reload can come.
  result.RetryBtn->onClick.Invoke();
  result.RetryBtn->onClick.Invoke();
  ASSERT_TRUE(Until([&] { return Game() && Game()->GetInstanceID() != before; }, 20));
  EXPECT_EQ(sdk->Count("ShowInterstitial"), 0);
  EXPECT_EQ(Player().completedLevelCount, 2);

  // Past 15 s of the run without a video: the reload waits for the interstitial's close, and
  // comes as well when the double has no ad to show.
  for (const bool available : {true, false}) {
    SCOPED_TRACE(available ? "an ad" : "no ad");
    ASSERT_TRUE(Until([] { return State() == EGamestate::Drawing; }, 100));
    platform::Time::realtimeSinceStartup += 20;
    sdk->autoFinish = false;
    sdk->interstitialAvailable = available;
    PlayToResult(false);
    ASSERT_TRUE(Until([&] { return Screen<tovarn::ResultUIScreen>().losePanel->activeSelf(); }, 3000));
    const int level = Game()->GetInstanceID();
    const int shown = sdk->Count("ShowInterstitial");
    Tap(*Screen<tovarn::ResultUIScreen>().RetryBtn);
    EXPECT_EQ(sdk->Count("ShowInterstitial"), shown + 1);
    if (available) {
      engine.Ticks(20, kFrame);
      EXPECT_EQ(Game()->GetInstanceID(), level) << "reloaded under the ad";
      sdk->CloseInterstitial();
    }
    ASSERT_TRUE(Until([&] { return Game() && Game()->GetInstanceID() != level; }, 20));
  }
}

}  // namespace
}  // namespace vendaloo
