#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/StandInPublisherSdk.h"

using namespace platform;

namespace {

// The contract every publisher SDK keeps, checked on the stand-in and on the test double.
struct SdkCase {
  // Becomes the suffix of the generated test names, so it must be unique and free of spaces or
  // punctuation.
  std::string name;
  // A factory rather than an instance, so each test starts with a fresh SDK.
  std::function<std::unique_ptr<PublisherSdk>()> make;
};

class PublisherSdkContract : public ::testing::TestWithParam<SdkCase> {
 protected:
  // Runs after the engine member is built, so the SDK is created with a live engine.
  void SetUp() override { sdk = GetParam().make(); }
  Engine engine;
  std::unique_ptr<PublisherSdk> sdk;
};

TEST_P(PublisherSdkContract, RewardedResultNeverArrivesInsideTheCall) {
  std::vector<bool> results;
  ASSERT_TRUE(sdk->IsRewardedVideoAvailable());
  sdk->ShowRewardedVideo([&](bool watched) { results.push_back(watched); });
  EXPECT_TRUE(results.empty());
  engine.Tick(0.02f);
  EXPECT_EQ(results, std::vector<bool>{true});
  // Further ticks must not deliver the result a second time.
  engine.Ticks(5);
  EXPECT_EQ(results.size(), 1u);
}

TEST_P(PublisherSdkContract, NeverTwoAdsAtOnce) {
  LogCapture log;
  std::vector<std::string> results;
  sdk->ShowRewardedVideo([&](bool watched) { results.push_back(watched ? "first watched" : "first not"); });
  // The first ad holds the screen until the next tick, so this request and the one below are
  // refused. Refusals also wait for the tick, and the answers arrive in the order of the requests.
  sdk->ShowRewardedVideo([&](bool watched) { results.push_back(watched ? "second watched" : "second not"); });
  sdk->ShowInterstitial([&](bool shown) { results.push_back(shown ? "interstitial shown" : "interstitial closed"); });
  EXPECT_TRUE(results.empty());
  engine.Tick(0.02f);
  EXPECT_EQ(results, (std::vector<std::string>{"first watched", "second not", "interstitial closed"}));
  EXPECT_TRUE(log.Contains("An ad is already showing; the new request ends without one", LogLevel::Warning));
}

TEST_P(PublisherSdkContract, ClosedCallbacksAlwaysCome) {
  int interstitialClosed = 0, promoClosed = 0;
  sdk->ShowInterstitial([&](bool) { ++interstitialClosed; });
  // The tick ends the first ad. Without it the request below would be refused, and the test would
  // not see a cross-promotion that really ran.
  engine.Tick(0.02f);
  sdk->ShowCrossPromoInterstitial([&] { ++promoClosed; });
  engine.Tick(0.02f);
  EXPECT_EQ(interstitialClosed, 1);
  EXPECT_EQ(promoClosed, 1);
  sdk->ShowInterstitial([&](bool) { ++interstitialClosed; });
  sdk->ShowCrossPromoInterstitial([&] { ++promoClosed; });  // refused while the interstitial shows
  engine.Tick(0.02f);
  EXPECT_EQ(interstitialClosed, 2);
  EXPECT_EQ(promoClosed, 2);
}

TEST_P(PublisherSdkContract, CallbackOutlivingTheSdkStillArrives) {
  bool called = false;
  sdk->ShowInterstitial([&](bool) { called = true; });
  // The pending callback has to live outside the SDK object, because the tick below still delivers
  // it.
  sdk.reset();
  engine.Tick(0.02f);
  EXPECT_TRUE(called);
}

INSTANTIATE_TEST_SUITE_P(
    Sdks, PublisherSdkContract,
    ::testing::Values(
        SdkCase{"StandIn", [] { return std::make_unique<StandInPublisherSdk>(std::make_unique<InstantAdScreen>()); }},
        SdkCase{"Scripted", [] { return std::make_unique<ScriptedPublisherSdk>(); }}),
    [](const auto& info) { return info.param.name; });

class ScriptedPublisherSdkTest : public ::testing::Test {
 protected:
  Engine engine;
  ScriptedPublisherSdk sdk;
};

TEST_F(ScriptedPublisherSdkTest, ScriptedOutcomes) {
  std::vector<bool> results;
  sdk.rewardedWatched = false;
  sdk.ShowRewardedVideo([&](bool watched) { results.push_back(watched); });
  engine.Tick(0.02f);
  sdk.rewardedAvailable = false;
  EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
  // With no video available no ad opens, yet the caller still gets false on the next tick.
  sdk.ShowRewardedVideo([&](bool watched) { results.push_back(watched); });
  EXPECT_FALSE(sdk.adShowing());
  engine.Tick(0.02f);
  EXPECT_EQ(results, (std::vector<bool>{false, false}));

  bool closed = false;
  sdk.interstitialAvailable = false;
  // The flag turns true only if the callback comes and reports that nothing was shown.
  sdk.ShowInterstitial([&](bool shown) { closed = !shown; });
  engine.Tick(0.02f);
  EXPECT_TRUE(closed);
}

TEST_F(ScriptedPublisherSdkTest, AdsEndedByHandStayOpenUntilEnded) {
  // Ads now stay open until a Finish or Close call, however many ticks pass.
  sdk.autoFinish = false;
  std::optional<bool> result;
  sdk.ShowRewardedVideo([&](bool watched) { result = watched; });
  engine.Ticks(10);
  EXPECT_TRUE(sdk.adShowing());
  // Tests that the optional is empty, not that the ad was skipped.
  EXPECT_FALSE(result);
  sdk.FinishRewardedVideo(true);
  EXPECT_FALSE(result);  // still not inside the call that ended it
  engine.Tick(0.02f);
  EXPECT_EQ(result, true);

  LogCapture log;
  sdk.CloseInterstitial();  // nothing of that kind is showing
  EXPECT_TRUE(log.Contains("ScriptedPublisherSdk: no such ad is showing", LogLevel::Warning));
}

TEST_F(ScriptedPublisherSdkTest, RecordsEveryCall) {
  sdk.LevelStarted(4);
  sdk.LevelCompleted(4);
  sdk.LevelFailed(5);
  sdk.ShowBanner();
  sdk.ShowCrossPromoSquare(UiRect{10, 20, 300, 300});
  sdk.RequestCrossPromoSquare();
  sdk.ShowConsentWindow();
  EXPECT_TRUE(sdk.bannerVisible);
  ASSERT_TRUE(sdk.crossPromoSquare);
  // The rectangle is kept here, while the call record holds just the method name.
  EXPECT_EQ(sdk.crossPromoSquare->width, 300);
  sdk.HideCrossPromoSquare();
  EXPECT_FALSE(sdk.crossPromoSquare);
  EXPECT_EQ(sdk.calls, (std::vector<std::string>{"LevelStarted 4", "LevelCompleted 4", "LevelFailed 5", "ShowBanner",
                                                 "ShowCrossPromoSquare", "RequestCrossPromoSquare", "ShowConsentWindow",
                                                 "HideCrossPromoSquare"}));
  EXPECT_EQ(sdk.Count("LevelFailed 5"), 1);
}

TEST(StandInPublisherSdkTest, LevelAnalyticsLogTheLevelTime) {
  Engine engine;
  StandInPublisherSdk sdk(std::make_unique<InstantAdScreen>());
  LogCapture log;
  sdk.LevelStarted(3);
  // 60 ticks of 0.05 s give the 3.0 s in the log line below.
  engine.Ticks(60, 0.05f);
  sdk.LevelCompleted(3);
  // Level 9 was never started, and its failure is logged all the same.
  sdk.LevelFailed(9);
  EXPECT_TRUE(log.Contains("Analytics: level 3 started"));
  EXPECT_TRUE(log.Contains("Analytics: level 3 completed after 3.0 s"));
  EXPECT_TRUE(log.Contains("Analytics: level 9 failed"));
}

TEST(StandInPublisherSdkTest, AVideoIsReadyAWhileAfterStartAndAfterEachVideo) {
  Engine engine;
  Log::SetQuiet(true);
  // The second argument is the loading time in seconds, here 4.
  StandInPublisherSdk sdk(std::make_unique<InstantAdScreen>(), 4);
  std::vector<bool> results;
  const auto show = [&] { sdk.ShowRewardedVideo([&](bool watched) { results.push_back(watched); }); };
  EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
  show();  // too early: refused, later
  engine.Ticks(2);
  EXPECT_EQ(results, std::vector<bool>{false});
  engine.Ticks(200, 0.02f);  // 4 s
  ASSERT_TRUE(sdk.IsRewardedVideoAvailable());
  show();
  engine.Ticks(2);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_FALSE(sdk.IsRewardedVideoAvailable());  // the next one loads
  // 3.8 s after the last video the next one is still loading. The 0.3 s that follow bring it to
  // 4.1 s, past the limit.
  engine.Ticks(190, 0.02f);
  EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
  engine.Ticks(15, 0.02f);
  EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
  // The quiet switch is global, so it is put back for the tests that follow.
  Log::SetQuiet(false);
}

}  // namespace
