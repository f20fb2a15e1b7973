// Once frames run, an exception in one callback stops that call only: it is logged once with
// object, component and hook named, and every other component and the next frame go on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Signals.h"

using namespace platform;

namespace {

// Throws from the one hook it is told to; counts its updates otherwise.
class Faulty : public Component {
 public:
  // The hook is given by name, so one class can serve each parameter of the suite.
  explicit Faulty(std::string hook) : hook_(std::move(hook)) {}
  void Awake() override { Fail("Awake"); }
  void OnEnable() override { Fail("OnEnable"); }
  void Start() override { Fail("Start"); }
  void FixedUpdate() override { Fail("FixedUpdate"); }
  void Update() override {
    ++updates;
    Fail("Update");
  }
  void LateUpdate() override { Fail("LateUpdate"); }
  void OnDisable() override { Fail("OnDisable"); }
  void OnDestroy() override { Fail("OnDestroy"); }
  int updates = 0;

 private:
  void Fail(const char* hook) {
    // Compares a std::string with a C string, so the text is matched and not the pointer.
    if (hook_ == hook) throw std::runtime_error("no pool named Missile");
  }
  std::string hook_;
};

// A component that works normally and shows by its counts whether a neighbour's exception cost it
// a frame.
class Counter : public Component {
 public:
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  int updates = 0;
  int lateUpdates = 0;
};

class CallbackFailureTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Quiet mode is global, so the destructor switches it back for the tests that follow. The
  // capture still records the lines.
  CallbackFailureTest() { Log::SetQuiet(true); }
  ~CallbackFailureTest() override { Log::SetQuiet(false); }
  Engine engine;
  LogCapture log;
};

TEST_P(CallbackFailureTest, ThrowingHookIsLoggedOnceAndTheOthersAndLaterFramesRun) {
  const std::string hook = GetParam();
  GameObject& before = CreateGameObject("before");
  Counter& earlier = before.AddComponent<Counter>();
  // Ticking once matters: before the first frame an exception leaves AddComponent, as the build
  // test further down expects, while afterwards it is caught and logged.
  engine.Tick(0.02f);  // from here on frames run

  GameObject& broken = CreateGameObject("Pool");
  broken.AddComponent<Faulty>(hook);  // Awake and OnEnable run here
  Counter& later = broken.AddComponent<Counter>();
  engine.Ticks(3, 0.02f);
  // Switching off and on again reaches OnDisable and gives OnEnable a second chance to throw, so
  // the single log line is also tested against a repeated failure.
  broken.SetActive(false);
  broken.SetActive(true);
  engine.Ticks(2, 0.02f);
  const int laterUpdates = later.updates;  // read before the object's memory goes
  Destroy(&broken);
  engine.Tick(0.02f);

  // The earlier object lives through all ticks: 1 + 3 + 2 + 1 = 7.
  EXPECT_EQ(earlier.updates, 7);
  EXPECT_EQ(earlier.lateUpdates, 7);
  EXPECT_EQ(log.Count(hook + " of Faulty on 'Pool' stopped: no pool named Missile"), 1);
  // The counter shares the object with the faulty component and was added after it, yet it must
  // get all 3 + 2 = 5 updates before the object is destroyed.
  EXPECT_EQ(laterUpdates, 5);
  // One line in total rules out follow-up messages from other hooks or components.
  EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryHook, CallbackFailureTest,
                         ::testing::Values("Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                                           "OnDisable", "OnDestroy"));

TEST(CallbackGuardTest, ThrowingHookWhileTheSceneIsBuiltFailsTheBuild) {
  Engine engine;
  GameObject& object = CreateGameObject("Pool");
  // No tick has run yet, so the exception must reach the caller instead of being logged.
  EXPECT_THROW(object.AddComponent<Faulty>("Awake"), std::runtime_error);
}

TEST(CallbackGuardTest, ThrowingListenerLeavesTheLaterListenersCalled) {
  class Pick : public Signal<int> {};
  Engine engine;
  engine.Tick(0.02f);
  LogCapture log;
  Log::SetQuiet(true);
  Pick pick;
  GameObject& owner = CreateGameObject("Shop");
  Counter& counter = owner.AddComponent<Counter>();
  std::vector<int> heard;
  // The listener is registered with a component as its owner, which is where the log line takes
  // the names Counter and Shop from.
  pick.AddListener(counter, [](int) { throw std::out_of_range("no screen Shop"); });
  pick.AddListener([&](int v) { heard.push_back(v); }, 1);
  pick.Dispatch(1);
  pick.Dispatch(2);
  Log::SetQuiet(false);
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  // Two dispatches reach the signal, but the failure may be logged only once.
  EXPECT_EQ(log.Count("Signal listener of Counter on 'Shop' stopped: no screen Shop"), 1);
}

}  // namespace
