/*
 * Drives an engine tick by tick and checks when coroutine routines begin, resume and end.
 * Component callbacks and routines append to one shared list of strings, so their order within a
 * frame can be compared as a whole, with the frame number in the text. Routines belong to a
 * component: the tests destroy, deactivate or disable it, or stop the routine through its handle,
 * and then look at what still ran. Guard objects inside the coroutines show whether their frames
 * were freed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"

using namespace platform;

namespace {

std::vector<std::string> steps;

// Counts destroyed coroutine frames, so a test sees a stopped routine really let go.
struct FrameGuard {
  int* destroyed;
  ~FrameGuard() { ++*destroyed; }
};

class Host : public Component {
 public:
  // Runs within Start, which lets a test begin a routine in the middle of the first frame instead
  // of between ticks.
  std::function<void(Host&)> onStart;
  void Start() override {
    steps.push_back("Start");
    if (onStart) onStart(*this);
  }
  void Update() override { steps.push_back("Update " + std::to_string(Time::frameCount)); }
  void LateUpdate() override { steps.push_back("LateUpdate " + std::to_string(Time::frameCount)); }
};

// The wait comes as a function, so the awaitable is made inside the running routine. The guard
// counts in both cases, when the routine finishes and when its frame is destroyed while it waits.
Routine Wait(std::function<WaitAwaitable()> wait, long long* resumedAt, int* framesDestroyed) {
  FrameGuard guard{framesDestroyed};
  co_await wait();
  *resumedAt = Time::frameCount;
}

// The tag is taken by value because the frame outlives the call: a reference to the caller's
// temporary would dangle after the first wait. With 0 frames the routine never suspends.
Routine Logged(std::string tag, int frames) {
  steps.push_back(tag + " begin");
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  steps.push_back(tag + " end " + std::to_string(Time::frameCount));
}

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override { steps.clear(); }
  Host& MakeHost(const std::string& name = "host") { return CreateGameObject(name).AddComponent<Host>(); }
  // Each test has its own engine, and expected frame numbers count from 1 at its first tick.
  Engine engine;
  long long resumedAt = -1;
  int framesDestroyed = 0;
};

TEST_F(RoutineTest, NextFrameResumesAfterTheNextFramesUpdates) {
  Host& host = MakeHost();
  host.onStart = [](Host& self) { self.StartRoutine(Logged("r", 1)); };
  engine.Ticks(2, 0.02f);
  // The routine starts before Update 1 and yet does not resume in that frame. Its turn comes in
  // frame 2, between Update and LateUpdate.
  EXPECT_EQ(steps, (std::vector<std::string>{"Start", "r begin", "Update 1", "LateUpdate 1", "Update 2", "r end 2",
                                             "LateUpdate 2"}));
}

struct WaitCase {
  // Becomes part of the test name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  float timeScale;
  std::function<WaitAwaitable()> wait;
  long long framesToResume;  // counted from the frame the routine started in
};

class WaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, ResumesOnTheFrameTheWaitIsOver) {
  const WaitCase& c = GetParam();
  Time::timeScale = c.timeScale;
  Host& host = MakeHost();
  engine.Tick(0.02f);
  const long long startFrame = Time::frameCount;
  host.StartRoutine(Wait(c.wait, &resumedAt, &framesDestroyed));
  // Stops one tick short of the expected frame. For one game second that is 49 ticks, or 0.98 s,
  // and the tick after it completes the 50. For a wait of one frame no tick runs here.
  engine.Ticks(static_cast<int>(c.framesToResume) - 1, 0.02f);
  EXPECT_EQ(resumedAt, -1) << "resumed early";
  engine.Tick(0.02f);
  EXPECT_EQ(resumedAt, startFrame + c.framesToResume);
  EXPECT_EQ(framesDestroyed, 1);
}

// Waits in milliseconds and real seconds count the unscaled 0.02 s of a tick: 100 ms take 5 frames
// and 1000 ms take 50, whatever the time scale. A wait of zero seconds still costs one frame.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTest,
    ::testing::Values(WaitCase{"NextFrame", 1, [] { return NextFrame(); }, 1},
                      WaitCase{"ZeroSeconds", 1, [] { return WaitSeconds(0); }, 1},
                      WaitCase{"OneGameSecond", 1, [] { return WaitSeconds(1); }, 50},
                      // a hundredth of real speed: 0.01 s of game time takes 50 frames of 0.02 s
                      WaitCase{"GameSecondsUnderSlowMotion", 0.01f, [] { return WaitSeconds(0.01f); }, 50},
                      WaitCase{"MillisecondsIgnoreSlowMotion", 0.01f, [] { return WaitMilliseconds(100); }, 5},
                      WaitCase{"RealSecondsIgnoreSlowMotion", 0.01f, [] { return WaitRealSeconds(0.1f); }, 5},
                      WaitCase{"MillisecondsWhilePaused", 0, [] { return WaitMilliseconds(1000); }, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, GameSecondsStandStillWhilePaused) {
  Time::timeScale = 0;
  Host& host = MakeHost();
  host.StartRoutine(Wait([] { return WaitSeconds(0.02f); }, &resumedAt, &framesDestroyed));
  engine.Ticks(100, 0.02f);
  EXPECT_EQ(resumedAt, -1);
  Time::timeScale = 1;
  engine.Tick(0.02f);
  // The 100 paused ticks add no game time, so tick 101 supplies the whole 0.02 s.
  EXPECT_EQ(resumedAt, 101);
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileCheckAfterEachFramesUpdates) {
  Host& host = MakeHost();
  bool open = false;
  long long untilAt = -1, whileAt = -1;
  host.StartRoutine(Wait([&] { return WaitUntil([&] { return open; }); }, &untilAt, &framesDestroyed));
  host.StartRoutine(Wait([&] { return WaitWhile([&] { return !open; }); }, &whileAt, &framesDestroyed));
  engine.Ticks(3, 0.02f);
  EXPECT_EQ(untilAt, -1);
  open = true;
  engine.Tick(0.02f);
  EXPECT_EQ(untilAt, 4);
  EXPECT_EQ(whileAt, 4);
}

TEST_F(RoutineTest, WaitFixedStepResumesInsideTheNextPhysicsStep) {
  class Stepper : public Host {
   public:
    void FixedUpdate() override { steps.push_back("FixedUpdate"); }
  };
  Stepper& host = CreateGameObject("stepper").AddComponent<Stepper>();
  // Gets Start and the first frame out of the way, so that after the clear the list holds frame 2
  // alone.
  engine.Tick(0.02f);
  steps.clear();
  host.StartRoutine([]() -> Routine {
    co_await WaitFixedStep();
    steps.push_back(Time::inFixedTimeStep ? "resumed in step" : "resumed outside");
  }());
  engine.Tick(0.02f);
  EXPECT_EQ(steps, (std::vector<std::string>{"FixedUpdate", "resumed in step", "Update 2", "LateUpdate 2"}));
}

TEST_F(RoutineTest, RoutineDiesWithItsOwnerDestroyedMidWait) {
  Host& host = MakeHost();
  RoutineHandle handle = host.StartRoutine(Wait([] { return WaitSeconds(1); }, &resumedAt, &framesDestroyed));
  engine.Ticks(10, 0.02f);
  EXPECT_TRUE(handle.IsRunning());
  // The routine ends within this call: the handle and the guard show it before another tick has
  // run.
  Destroy(&host.gameObject());
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(framesDestroyed, 1);
  // With the 10 ticks before, this goes well past the 50 that the wait would have taken.
  engine.Ticks(60, 0.02f);
  EXPECT_EQ(resumedAt, -1);
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, RoutineStopsWhenItsObjectIsDeactivatedAndDoesNotComeBack) {
  GameObject& parent = CreateGameObject("parent");
  Host& host = CreateGameObject("child", &parent.transform()).AddComponent<Host>();
  RoutineHandle handle = host.StartRoutine(Wait([] { return NextFrame(); }, &resumedAt, &framesDestroyed));
  // Deactivating the parent is enough, since it makes the child inactive too.
  parent.SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  parent.SetActive(true);
  engine.Ticks(3, 0.02f);
  EXPECT_EQ(resumedAt, -1);
  EXPECT_EQ(framesDestroyed, 1);

  LogCapture log;
  parent.SetActive(false);
  // Starting on an inactive object does not throw; it logs a warning and returns a handle that is
  // not running.
  EXPECT_FALSE(host.StartRoutine(Logged("inactive", 1)).IsRunning());
  EXPECT_TRUE(
      log.Contains("Routine couldn't be started because the game object 'child' is inactive!", LogLevel::Warning));
}

TEST_F(RoutineTest, DisablingTheComponentDoesNotStopItsRoutines) {
  Host& host = MakeHost();
  host.StartRoutine(Wait([] { return NextFrame(); }, &resumedAt, &framesDestroyed));
  host.SetEnabled(false);
  engine.Tick(0.02f);
  EXPECT_EQ(resumedAt, 1);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
  Host& host = MakeHost();
  host.StartRoutine([]() -> Routine {
    steps.push_back("outer begin");
    co_await Logged("inner", 2);
    steps.push_back("outer after inner " + std::to_string(Time::frameCount));
    co_await Logged("instant", 0);  // finishes at once; the outer goes on in the same frame
    steps.push_back("outer end " + std::to_string(Time::frameCount));
  }());
  // Starting runs the body at once, through the nested routine up to its first wait. So both begin
  // before the first tick, and even before the host's Start.
  EXPECT_EQ(steps, (std::vector<std::string>{"outer begin", "inner begin"}));
  steps.clear();
  engine.Ticks(2, 0.02f);
  EXPECT_EQ(steps, (std::vector<std::string>{"Start", "Update 1", "LateUpdate 1", "Update 2", "inner end 2",
                                             "outer after inner 2", "instant begin", "instant end 2", "outer end 2",
                                             "LateUpdate 2"}));
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, StopRoutineEndsTheWholeChainAndFreesIt) {
  Host& host = MakeHost();
  int* destroyed = &framesDestroyed;
  // The counter is a parameter and not a capture. Captures live in the lambda object, which is
  // gone when this statement ends, while parameters are copied into the coroutine frame.
  RoutineHandle handle = host.StartRoutine([](int* counter) -> Routine {
    FrameGuard outer{counter};
    co_await [](int* inner) -> Routine {
      FrameGuard guard{inner};
      co_await WaitSeconds(10);
    }(counter);
    steps.push_back("outer went on");
  }(destroyed));
  RoutineHandle other = host.StartRoutine(Logged("other", 3));
  engine.Tick(0.02f);
  host.StopRoutine(handle);
  EXPECT_FALSE(handle.IsRunning());
  // One guard sits in the outer frame and one in the nested frame, so 2 means the whole chain was
  // freed.
  EXPECT_EQ(framesDestroyed, 2);
  EXPECT_TRUE(other.IsRunning());
  // Brings the count to 3 ticks, when the other routine is due to end. Stopping one routine must
  // leave the rest of the host's routines alone.
  engine.Ticks(2, 0.02f);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "outer went on"), 0);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "other end 3"), 1);
  host.StopAllRoutines();
  EXPECT_EQ(engine.routines().count(), 0u);
}

// The routine that is running destroys its own owner: it goes on to its next wait, then ends.
TEST_F(RoutineTest, NestedRoutineThatDestroysItsOwnerEndsAtItsNextWait) {
  Host& host = MakeHost();
  int* destroyed = &framesDestroyed;
  RoutineHandle handle = host.StartRoutine([](Host* owner, int* counter) -> Routine {
    FrameGuard outer{counter};
    co_await [](Host* self, int* inner) -> Routine {
      FrameGuard guard{inner};
      co_await NextFrame();
      Destroy(&self->gameObject());
      // Runs in frame 1, after the first wait. From here on the body no longer uses self, whose
      // object has been destroyed.
      steps.push_back("inner after destroy");
      co_await NextFrame();
      steps.push_back("inner resumed");
    }(owner, counter);
    steps.push_back("outer resumed");
  }(&host, destroyed));
  engine.Ticks(3, 0.02f);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "inner after destroy"), 1);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "inner resumed"), 0);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "outer resumed"), 0);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(framesDestroyed, 2);
}

TEST_F(RoutineTest, ExceptionInANestedRoutineEndsTheChainWithAnError) {
  Host& host = MakeHost();
  LogCapture log;
  // Quiet mode does not keep lines from the capture, so the error can still be checked below.
  Log::SetQuiet(true);
  RoutineHandle handle = host.StartRoutine([]() -> Routine {
    co_await []() -> Routine {
      co_await NextFrame();
      throw std::runtime_error("boom");
    }();
    steps.push_back("outer resumed");
  }());
  // The throw happens in the first tick and must end as a log line instead of leaving this call.
  // The second tick shows that the outer routine is not resumed afterwards.
  engine.Ticks(2, 0.02f);
  Log::SetQuiet(false);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(log.Contains("A routine of Host on 'host' stopped: boom", LogLevel::Error));
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "outer resumed"), 0);
  EXPECT_EQ(engine.routines().count(), 0u);
}

}  // namespace
