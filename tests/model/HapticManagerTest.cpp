// The haptic feedback's rate limit on game time, its four operations and the settings' switch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/HapticManager.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/services/Services.h"

namespace vendaloo {
namespace {

class HapticManagerTest : public ::testing::Test {
 protected:
  // The scripted haptics go in before the manager is created, and the clock is reset so that each
  // test starts from the same game time. The installed service belongs to Services; the fixture
  // keeps a plain pointer to read what was played.
  HapticManagerTest() {
    platform::Time::Reset();
    haptics = &platform::Services::Install(std::make_unique<platform::ScriptedHaptics>());
    manager = &platform::CreateGameObject("HapticManager").AddComponent<HapticManager>();
    // Past the first interval of the run, as any drop is.
    engine.Ticks(50, 0.02f);
  }
  // This body runs before the members are destroyed, so the services are dropped while the engine
  // still exists.
  ~HapticManagerTest() override { platform::Services::Reset(); }

  platform::Engine engine;
  platform::ScriptedHaptics* haptics = nullptr;
  HapticManager* manager = nullptr;
};

TEST_F(HapticManagerTest, RequestsCloserThanTheIntervalAreDropped) {
  struct Case {
    const char* title;
    int frames;  // between the two requests
    float frame;
    size_t played;
  };
  // The last two rows close in on the limit from both sides: 15 x 0.02 s = 0.30 s plays the second
  // request and 14 x 0.02 s = 0.28 s drops it. The 15-frame row also covers a gap summed from many
  // small float steps instead of one.
  const Case cases[] = {
      {"0.2 s apart", 1, 0.2f, 1},
      {"0.3 s apart", 1, 0.3f, 2},
      {"15 frames of 0.02 s", 15, 0.02f, 2},
      {"14 frames of 0.02 s", 14, 0.02f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    haptics->played.clear();
    // One second of game time clears the limit left by the previous row, so the first request of
    // this row plays and the count is 1 or 2 by the second alone.
    engine.Ticks(50, 0.02f);
    manager->Vibrate();
    engine.Ticks(c.frames, c.frame);
    manager->Vibrate();
    EXPECT_EQ(haptics->played.size(), c.played);
  }
}

TEST_F(HapticManagerTest, TheFourOperationsPlayTheirPatternsInOrder) {
  const std::vector<std::function<void()>> requests = {[&] { manager->Vibrate(); }, [&] { manager->VibrateSuccess(); },
                                                       [&] { manager->VibrateFail(); },
                                                       [&] { manager->VibrateShort(); }};
  for (const auto& request : requests) {
    request();
    // The four operations share one limit, so each request needs 0.3 s after the one before it; a
    // shorter wait would leave gaps in the list below.
    engine.Ticks(15, 0.02f);
  }
  EXPECT_EQ(haptics->played, (std::vector<std::string>{"Vibrate", "Success", "Warning", "Selection"}));
}

TEST_F(HapticManagerTest, StoppedGameTimeHoldsTheLimitAndTheSwitchSilencesAll) {
  manager->Vibrate();
  // The time scale is static and outlives this step, so it is put back to 1 before the checks go
  // on. The limit from the first Vibrate is still running at that point, as no game time has
  // passed.
  platform::Time::timeScale = 0;
  engine.Ticks(50, 0.02f);  // a second of real time, none of game time
  manager->VibrateShort();
  platform::Time::timeScale = 1;
  EXPECT_EQ(haptics->played, std::vector<std::string>{"Vibrate"});

  haptics->SetEnabled(false);
  // This second runs at normal speed and uses up the limit of the first Vibrate, so the silence of
  // the next request comes from the switch alone.
  engine.Ticks(50, 0.02f);
  manager->Vibrate();
  haptics->SetEnabled(true);
  // A muted request holds back nothing.
  manager->VibrateSuccess();
  EXPECT_EQ(haptics->played, (std::vector<std::string>{"Vibrate", "Success"}));
}

}  // namespace
}  // namespace vendaloo
