// The multiplier and the missions drawn by the window build under Xvfb: the swinging arrow over
// its dial, "x3" popped at the arrow's tip, the claim step with the multiplied amount, and the
// missions screen with a claimable row. The pictures are kept in daily-shots/.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AutoPlayer.h"
#include "daily/DailyMissionsData.h"
#include "daily/DailyMissionsSystem.h"
#include "daily/MissionUIObject.h"
#include "framework/events/EventManager.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/DailyMissionsUIScreen.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "rewards/IncreaseRewardCompositeUI.h"
#include "rewards/MultiplyerArrow.h"
#include "scene/GameScene.h"
#include "support/Screenshot.h"

namespace vendaloo {
namespace {

using screenshots::Picture;
using screenshots::Rgb;
using tovarn::EGamestate;
using Stage = IncreaseRewardCompositeUI::Stage;

// Runs the real game scene in a window and judges its pictures by counting pixels of an expected
// colour inside a widget's screen rectangle. The fixture opens the window first and the rendering
// engine on top of it; Launch then stores a save record and loads the scene, and the tests step it
// in frames of 0.02 s. Prefs, the time scale and the run statics are global, so they are set up or
// put back around each test. Without a display the fixture skips, and the last test runs the suite
// inside a virtual one.
constexpr float kFrame = 1.0f / 50.0f;
constexpr const char* kShots = "daily-shots";

// Scales the channels so that 1 becomes 255, the range in which the pictures' pixels are compared.
Rgb Of(platform::Color c) { return {c.r * 255, c.g * 255, c.b * 255}; }
platform::UiRect RectOf(const platform::Component& widget) {
  return platform::RectTransform::Of(widget.gameObject()).ScreenRect();
}

class DailyResultScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp, but TearDown still runs, so it has to cope with an engine and a
    // window that were not created.
    if (!screenshots::HasDisplay()) GTEST_SKIP() << "needs a display; DailyResultScreenshotUnderXvfb runs it";
    platform::Log::SetQuiet(true);
    // An in-memory store keeps the tests off the saves on disk and starts each one without a
    // record.
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    // A fixed seed repeats the same random choices in each run.
    platform::Random::InitState(7);
    std::string error;
    window_ = platform::Window::Open({.width = 540, .height = 960, .vsync = false}, error);
    ASSERT_NE(window_, nullptr) << error;
    engine_ = screenshots::StartRendering(error);
    ASSERT_NE(engine_, nullptr) << error;
  }
  // The statics are reset while the engine still exists, and the engine goes before the window it
  // was started on.
  void TearDown() override {
    tovarn::ResetRunStatics();
    engine_.reset();
    window_.reset();
    platform::Time::timeScale = 1;
  }
  // The record has to be in Prefs before the scene loads, and the statics of an earlier run have
  // to be gone by then. The 20 frames give the scene 0.4 s to settle.
  void Launch(const std::string& record) {
    platform::Prefs::SetString(tovarn::kPlayerDataKey, record);
    tovarn::ResetRunStatics();
    RegisterGameScene();
    engine_->LoadSceneNow(kGameSceneIndex);
    Wait(20);
  }
  // Before a state exists this returns the enum's zero value, which a caller can't tell from a
  // real state of that value.
  static EGamestate State() {
    return tovarn::Bootstrap::currentState ? tovarn::Bootstrap::GetCurrentGamestate() : EGamestate{};
  }
  void Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine_->Tick(kFrame);
  }
  // The condition is checked before each frame and once more after the last, so one met on the
  // final frame still counts. A limit of 400 frames is 8 s of game time.
  template <class Done>
  bool Until(Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) engine_->Tick(kFrame);
    return done();
  }
  // Ticks once before keeping the picture so that changes made since the last frame are drawn;
  // game time moves on by that frame.
  Picture Take(const std::string& name) {
    engine_->Tick(kFrame);
    return screenshots::Keep(*engine_, std::string(kShots) + "/" + name + ".png");
  }

  // Declared before the engine so that it is destroyed after it.
  std::unique_ptr<platform::Window> window_;
  screenshots::RenderingEngine engine_;
  AutoPlayer player_;
};

TEST_F(DailyResultScreenshotTest, TheArrowSwingsPopsX3AndTheClaimStepShowsTheMultipliedCoins) {
  Launch(R"({"completedLevelCount":2,"levelCount":2})");
  // The auto player acts ahead of each tick; the limit of 3000 frames is 60 s of game time.
  for (int frame = 0; frame < 3000 && State() != EGamestate::Game; ++frame) {
    player_.BeforeFrame();
    engine_->Tick(kFrame);
  }
  ASSERT_EQ(State(), EGamestate::Game);
  player_.BeforeFrame();
  // Ends the fight by event, so the result does not hang on how the auto player fights.
  tovarn::EventManager::Instance()->EndGame(true);
  auto& panel = *platform::FindObjectOfType<IncreaseRewardCompositeUI>(true);
  ASSERT_TRUE(Until([&] { return panel.stage() == Stage::Offering; }, 400));
  Wait(20);

  const Picture swinging = Take("arrow-swinging");
  MultiplyerArrow& arrow = *panel.multiplyerArrow;
  const platform::UiRect dial = RectOf(arrow);
  // The dial's sectors in their colours: the centre's red and the sides' green.
  const auto near = [&](platform::Color colour) {
    // A distance below 60 leaves room for blended edges and shading around the exact colour.
    return swinging.Count(dial, [&](Rgb c) { return screenshots::Distance(c, Of(colour)) < 60; });
  };
  EXPECT_GT(near(platform::Color::FromBytes(239, 83, 80)), 500) << "the x4 sector";
  EXPECT_GT(near(platform::Color::FromBytes(92, 196, 84)), 500) << "the x1.5 sectors";
  // Green has to lead both red and blue by more than 40: (92, 196, 84) passes by a wide margin,
  // while white or grey fails with a lead of 0.
  EXPECT_GT(swinging.Count(RectOf(*panel.claimBtn), [](Rgb c) { return c.g > c.r + 40 && c.g > c.b + 40; }), 500)
      << "the green video button";

  // Frozen in an x3 sector: the multiplier pops at the tip.
  arrow.StopMoving();
  // The arrow is stopped first, since a swinging one would leave this angle before the click reads
  // it.
  arrow.SetAngle(-20);
  panel.claimBtn->onClick.Invoke();
  Wait(30);
  ASSERT_TRUE(arrow.textOfMultGO->activeSelf());
  EXPECT_EQ(arrow.textOfMult->text, "x3");
  const Picture popped = Take("x3-popped");
  const platform::UiRect pop = RectOf(*arrow.textOfMult);
  // The low blue rules out white, and the green above 140 rules out plain red.
  EXPECT_GT(popped.Count(pop, [](Rgb c) { return c.r > 200 && c.g > 140 && c.b < 90; }), 200) << "the yellow x3";

  ASSERT_TRUE(Until([&] { return panel.stage() == Stage::Claimable; }, 200));
  Wait(10);
  EXPECT_EQ(panel.baseRewardAmmountText->text, "+300");
  const Picture claim = Take("claim-step");
  // Checks the whole hierarchy, so the arrow also counts as hidden when only a parent is switched
  // off.
  EXPECT_FALSE(arrow.gameObject().activeInHierarchy());
  EXPECT_GT(claim.Count(RectOf(*panel.claimFinalBtn), [](Rgb c) { return c.r > 200 && c.g > 120 && c.b < 90; }), 500)
      << "the collect button";
  EXPECT_GT(claim.Count(RectOf(*panel.baseRewardAmmountText), [](Rgb c) { return c.r > 200 && c.b < 90; }), 300)
      << "+300 in gold";
}

TEST_F(DailyResultScreenshotTest, TheMissionsScreenShowsAClaimableRow) {
  // Only the first mission is claimable: 3 of 3, completed and not yet claimed. The second stands
  // at 0 of 1, and the end time lies far ahead. Launch writes a different key, so this record is
  // still there when the scene loads.
  platform::Prefs::SetString(kDailyMissionsKey,
                             R"({"currentMissions":[)"
                             R"({"type":0,"title":"Win 3 levels","rewardCount":250,"missionCurrentCount":3,)"
                             R"("missionNeededCount":3,"isCompleted":true,"isClaimed":false},)"
                             R"({"type":1,"title":"Beat a boss","rewardCount":500,"missionCurrentCount":0,)"
                             R"("missionNeededCount":1,"isCompleted":false,"isClaimed":false},)"
                             R"({"type":3,"title":"Get a new ball skin","rewardCount":750,"missionCurrentCount":0,)"
                             R"("missionNeededCount":-1,"isCompleted":false,"isClaimed":false}],)"
                             R"("mainMissionKey":"ballE2","endTime":"01/01/2099 10:00:00","isMissionsUnlocked":true})");
  Launch(R"({"completedLevelCount":7,"levelCount":7})");
  auto& drawing = tovarn::UIManager::GetUIScreen<tovarn::DrawingUIScreen>();
  // Checked before the missions screen is opened, as the marker belongs to the drawing screen.
  ASSERT_TRUE(drawing.DailyMissionsNotification()->activeInHierarchy()) << "the marker of a claimable mission";
  const Picture marker = Take("missions-button");
  EXPECT_GT(marker.Count(platform::RectTransform::Of(*drawing.DailyMissionsNotification()).ScreenRect(),
                         [](Rgb c) { return c.r > 200 && c.g < 120; }),
            100)
      << "the red marker";
  drawing.DailyMissionsButton()->onClick.Invoke();
  Wait(5);
  const Picture shot = Take("missions-claimable");
  const auto& rows = tovarn::Bootstrap::GetSystem<DailyMissionsSystem>().MissionRows();
  // Stops the test here if rows are missing, because the lines below index into them.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->ClaimButton()->gameObject().activeInHierarchy());
  EXPECT_FALSE(rows[1]->ClaimButton()->gameObject().activeInHierarchy());
  EXPECT_GT(shot.Count(RectOf(*rows[0]->ClaimButton()), [](Rgb c) { return c.g > c.r + 40 && c.g > c.b + 40; }), 500)
      << "the green claim button";
  EXPECT_EQ(rows[0]->_progressText->text, "3/3");
}

// Uses no fixture, so it needs no display itself. The filter names the other suite only, which
// keeps the inner run from starting this test again.
TEST(DailyResultScreenshotUnderXvfb, PassesInAVirtualDisplay) {
  screenshots::ExpectPassesInVirtualDisplay("DailyResultScreenshotTest.*");
}

}  // namespace
}  // namespace vendaloo
