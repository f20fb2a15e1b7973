#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/services/AdPlaceholder.h"
#include "platform/services/PlaceholderAdScreen.h"
#include "platform/services/StandInPublisherSdk.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

class PlaceholderAdScreenTest : public ::testing::Test {
 protected:
  // The layout depends on the screen size, and the tap position in TapClose fits this one.
  PlaceholderAdScreenTest() {
    Screen::width = 1080;
    Screen::height = 1920;
  }
  void Frames(int count) { engine.Ticks(count, 0.02f); }
  // Press and release are fed in separate frames, so the input code sees the pointer go down
  // before it comes up.
  void TapClose() {
    const glm::vec2 at{540, 480};  // the close button, below the middle of the screen
    Input::FeedPointerPress(at);
    Frames(1);
    Input::FeedPointerRelease(at);
    Frames(1);
  }
  // Null when no ad panel is open, which the tests use as the sign that the ad has gone.
  AdPlaceholder* Panel() { return FindObjectOfType<AdPlaceholder>(); }
  // Needs an open panel, since the lookup goes straight through Panel(). A missing child gives an
  // empty text.
  std::string PanelText(const std::string& child) {
    for (Text* text : Panel()->GetComponentsInChildren<Text>())
      if (text->gameObject().name == child) return text->text;
    return "";
  }

  Engine engine;
  StandInPublisherSdk sdk{std::make_unique<PlaceholderAdScreen>()};
};

TEST_F(PlaceholderAdScreenTest, RewardedVideoSkippedBeforeTheEndIsNotWatched) {
  std::optional<bool> result;
  sdk.ShowRewardedVideo([&](bool watched) { result = watched; });
  Frames(1);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(PanelText("Tag"), "AD PLACEHOLDER");
  EXPECT_EQ(PanelText("Kind"), "Rewarded video");
  EXPECT_EQ(PanelText("Countdown"), "Reward in 5 s");
  TapClose();
  Frames(1);
  EXPECT_EQ(result, false);
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(PlaceholderAdScreenTest, RewardedVideoWatchedToTheEndOnRealTime) {
  std::optional<bool> result;
  Time::timeScale = 0;  // the game may be paused behind the ad
  sdk.ShowRewardedVideo([&](bool watched) { result = watched; });
  // 251 frames of 0.02 s are 5.02 s, just past the five-second countdown, while scaled time stands
  // still.
  Frames(251);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(PanelText("Countdown"), "Reward earned");
  TapClose();
  Frames(1);
  EXPECT_EQ(result, true);
}

TEST_F(PlaceholderAdScreenTest, InterstitialClosesItselfAndBlocksASecondAd) {
  int closed = 0;
  std::optional<bool> second;
  sdk.ShowInterstitial([&](bool) { ++closed; });
  Frames(1);
  // The interstitial is still open, so this request is refused and answers false a frame later.
  sdk.ShowRewardedVideo([&](bool watched) { second = watched; });
  Frames(1);
  EXPECT_EQ(second, false);
  EXPECT_EQ(PanelText("Countdown"), "Closes in 3 s");
  // With the two frames above this makes 3.04 s, enough for the three-second panel to close
  // without a tap.
  Frames(150);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(PlaceholderAdScreenTest, PanelSurvivesASceneLoadAndReportsWhenDestroyed) {
  SceneManager::RegisterScene(91, [](Scene&) {});
  std::optional<bool> result;
  sdk.ShowRewardedVideo([&](bool watched) { result = watched; });
  engine.LoadSceneNow(91);
  Frames(1);
  ASSERT_NE(Panel(), nullptr);
  // The panel goes away without its close button, yet the caller still gets an answer, and it is
  // false.
  Destroy(&Panel()->gameObject());
  Frames(2);
  EXPECT_EQ(result, false);
}

TEST_F(PlaceholderAdScreenTest, BannerAndCrossPromotionSquare) {
  sdk.ShowBanner();
  Frames(1);
  GameObject* banner = engine.scene().Find("Banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->GetComponentInChildren<Text>()->text, "Banner ad placeholder");
  sdk.HideBanner();
  Frames(1);
  EXPECT_EQ(engine.scene().Find("Banner"), nullptr);

  sdk.ShowCrossPromoSquare(UiRect{100, 200, 300, 300});
  Frames(1);
  GameObject* square = engine.scene().Find("Cross-promotion square");
  ASSERT_NE(square, nullptr);
  // The square is asked for in screen pixels, so its laid-out rectangle is compared in the same
  // units, within half a pixel.
  const UiRect placed = RectTransform::Of(*square).ScreenRect();
  EXPECT_NEAR(placed.x, 100, 0.5f);
  EXPECT_NEAR(placed.y, 200, 0.5f);
  EXPECT_NEAR(placed.width, 300, 0.5f);
  sdk.HideCrossPromoSquare();
  Frames(1);
  EXPECT_EQ(engine.scene().Find("Cross-promotion square"), nullptr);
}

}  // namespace
