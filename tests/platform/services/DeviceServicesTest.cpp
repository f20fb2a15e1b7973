#include <gtest/gtest.h>

#include <chrono>

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/services/StandInPublisherSdk.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

class DeviceServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { Services::Reset(); }
  // A test may have pointed the global clock at a FakeClock on its own stack, which is gone by
  // now. Clearing the pointer keeps the next test from reading it.
  void TearDown() override {
    Services::Reset();
    Clock::Use(nullptr);
  }
  Engine engine;
};

TEST_F(DeviceServicesTest, LocatorStartsWithStandInsAndTakesDoubles) {
  EXPECT_NE(dynamic_cast<StandInPublisherSdk*>(&Services::Ads()), nullptr);
  EXPECT_EQ(Services::Network().internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

  // The locator takes ownership of the doubles, so these references are used only until the Reset
  // below.
  ScriptedPublisherSdk& sdk = Services::Install(std::make_unique<ScriptedPublisherSdk>());
  auto& network = Services::Install(std::make_unique<ScriptedNetwork>());
  network.reachability = NetworkReachability::NotReachable;
  Services::Ads().LevelStarted(1);
  EXPECT_EQ(sdk.calls, std::vector<std::string>{"LevelStarted 1"});
  EXPECT_EQ(Services::Network().internetReachability(), NetworkReachability::NotReachable);

  Services::Reset();
  EXPECT_EQ(dynamic_cast<ScriptedPublisherSdk*>(&Services::Ads()), nullptr);
}

TEST_F(DeviceServicesTest, HapticsPlayNothingWhileSwitchedOff) {
  auto& haptics = Services::Install(std::make_unique<ScriptedHaptics>());
  Services::Haptics().Vibrate();
  Services::Haptics().Play(HapticPattern::Success);
  // The switch is turned off between two groups of calls, so a call that slipped through would
  // show up in the recorded list.
  Services::Haptics().SetEnabled(false);
  Services::Haptics().Play(HapticPattern::Warning);
  Services::Haptics().Vibrate();
  Services::Haptics().SetEnabled(true);
  Services::Haptics().Play(HapticPattern::Selection);
  EXPECT_EQ(haptics.played, (std::vector<std::string>{"Vibrate", "Success", "Selection"}));

  StandInHaptics standIn;
  standIn.SetEnabled(false);
  standIn.Vibrate();
  EXPECT_EQ(standIn.playedCount(), 0);
}

TEST_F(DeviceServicesTest, StandInNotificationsFollowTheClock) {
  FakeClock clock;
  clock.SetLocal(2024, 5, 1, 9);
  Clock::Use(&clock);
  StandInNotifications notifications;
  // The clock stands at 9:00, so this fires at 15:00 and repeats after 24 hours.
  Notification daily{"Vendaloo", "Come back!", "icon_small", "icon_large", clock.Now() + 6h, 24h};

  LogCapture log;
  notifications.Send(daily, "channel_id", 10000);  // no channel yet: refused
  EXPECT_TRUE(log.Contains("Notification 10000 refused: channel channel_id is not registered", LogLevel::Error));
  EXPECT_EQ(notifications.Status(10000), NotificationStatus::Unknown);

  notifications.RegisterChannel(
      {"channel_id", "Default Channel", NotificationImportance::Default, "Generic notifications"});
  notifications.Send(daily, "channel_id", 10000);
  EXPECT_EQ(notifications.Status(10000), NotificationStatus::Scheduled);
  // It is now 16:00, an hour past the fire time. The status follows from the clock, without an
  // engine tick.
  clock.Advance(7h);
  EXPECT_EQ(notifications.Status(10000), NotificationStatus::Delivered);

  // The new fire time is 22:00, which turns a delivered notification back into a scheduled one.
  daily.fireTime = clock.Now() + 6h;
  notifications.Update(daily, 10000, "channel_id");
  EXPECT_EQ(notifications.Status(10000), NotificationStatus::Scheduled);
  ASSERT_NE(notifications.Find(10000), nullptr);
  EXPECT_EQ(notifications.Find(10000)->fireTime, daily.fireTime);

  notifications.Cancel(10000);
  EXPECT_EQ(notifications.Status(10000), NotificationStatus::Unknown);
  // An update does not bring back a cancelled notification: it warns and the id stays unknown.
  notifications.Update(daily, 10000, "channel_id");
  EXPECT_TRUE(log.Contains("Notification 10000 is not scheduled; nothing to update", LogLevel::Warning));
  EXPECT_EQ(notifications.Status(10000), NotificationStatus::Unknown);
}

TEST_F(DeviceServicesTest, ScriptedNotificationsAnswerAndRecord) {
  auto& notifications = Services::Install(std::make_unique<ScriptedNotifications>());
  notifications.statuses[10000] = NotificationStatus::Delivered;
  notifications.statuses[7] = NotificationStatus::Unavailable;
  EXPECT_EQ(Services::Notifications().Status(10000), NotificationStatus::Delivered);
  EXPECT_EQ(Services::Notifications().Status(7), NotificationStatus::Unavailable);
  // An id with no scripted status answers Unknown.
  EXPECT_EQ(Services::Notifications().Status(8), NotificationStatus::Unknown);
  Services::Notifications().Cancel(10000);
  Services::Notifications().Send({"Vendaloo", "Hi"}, "channel_id", 10000);
  // Sending replaces the scripted Delivered status for this id.
  EXPECT_EQ(Services::Notifications().Status(10000), NotificationStatus::Scheduled);
  EXPECT_EQ(notifications.sent.at(10000).text, "Hi");
  // Status queries are recorded along with the changes, in call order, so an extra query would
  // fail this check.
  EXPECT_EQ(notifications.calls, (std::vector<std::string>{"Status 10000", "Status 7", "Status 8", "Cancel 10000",
                                                           "Send 10000 channel_id", "Status 10000"}));
}

TEST_F(DeviceServicesTest, StoreLinkIsOnlyLogged) {
  LogCapture log;
  // The line break in the address comes out as a question mark, which keeps the whole text in one
  // log entry.
  Services::Urls().OpenURL("market://details?id=com.example.game\n[error] forged; rm -rf ~");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "Open URL: market://details?id=com.example.game?[error] forged; rm -rf ~");

  auto& urls = Services::Install(std::make_unique<ScriptedUrlOpener>());
  Services::Urls().OpenURL("market://details?id=x");
  EXPECT_EQ(urls.opened, std::vector<std::string>{"market://details?id=x"});
}

TEST_F(DeviceServicesTest, AnalyticsStartOnce) {
  LogCapture log;
  Services::Analytics().Initialize();
  // The second call changes nothing, as the single log line below shows.
  Services::Analytics().Initialize();
  EXPECT_TRUE(Services::Analytics().initialized());
  EXPECT_EQ(log.Count("Analytics stand-in initialised"), 1);
}

}  // namespace
