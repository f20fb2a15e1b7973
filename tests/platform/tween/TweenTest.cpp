/*
 * Checks tweens by starting one, advancing a known number of frames and comparing the animated
 * value, the callback counters and the handle's state. Expected values come from elapsed time over
 * duration, with linear easing in most tests so that half the time means half the way. Callbacks
 * capture locals by reference, so those locals must outlive the frames in which the tween plays.
 * The later tests turn to how tweens end: by completion, by being killed, with a destroyed target
 * or with a scene load.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

class TweenTest : public TweenFixture {};

constexpr int kEmptyScene = 90;

TEST_F(TweenTest, MoveTakesItsDurationAndEndsExactlyOnTarget) {
  int completions = 0;
  Tween move = Tween::Move(transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  // Ten frames are 0.2 s of 0.5 s, so the linear move has covered 0.4 of the 10 units.
  Frames(10);
  ExpectNear(transform().position(), {4, 0, 0});
  // Frame 24 is 0.48 s, one frame short of the end; frame 25 reaches 0.5 s and completes.
  Frames(14);
  EXPECT_TRUE(move.IsActive());
  EXPECT_EQ(completions, 0);
  Frames(1);
  // Zero tolerance: the last step must write the target itself, not an interpolated value close to
  // it.
  ExpectNear(transform().position(), {10, 0, 0}, 0);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_TRUE(move.IsComplete());
  Frames(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Tween::LocalMoveX(transform(), 1, 1);
  // Half the time gives 1 - (1 - 0.5)^2 = 0.75 with out-quad, where linear easing would give 0.5.
  Frames(25);
  EXPECT_NEAR(transform().localPosition().x, 0.75f, 1e-4);
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValuesAreReadWhenItEnds) {
  int starts = 0;
  Tween::LocalMove(transform(), {0, 10, 0}, 1).SetEase(Ease::Linear).SetDelay(0.2f).OnStart([&] { ++starts; });
  Frames(5);
  EXPECT_EQ(starts, 0);
  transform().SetLocalPosition({0, 5, 0});  // moved by someone else during the delay
  // Frame 10 reaches the 0.2 s delay, and only then does the tween start and read its start value
  // of 5.
  Frames(5);
  EXPECT_EQ(starts, 1);
  Frames(25);  // half the tween after the delay
  // Half way from 5 to 10 is 7.5; a start value read at creation would give 5 here.
  ExpectNear(transform().localPosition(), {0, 7.5f, 0});
  Frames(40);
  EXPECT_EQ(starts, 1);
  ExpectNear(transform().localPosition(), {0, 10, 0});
}

TEST_F(TweenTest, SingleAxisTweensLeaveTheOtherAxesFree) {
  transform().SetLocalPosition({1, 2, 3});
  Tween::LocalMoveY(transform(), 17, 0.4f).SetEase(Ease::Linear);
  Frames(10);
  // Overwrites x and z in mid-tween and puts y back unchanged. A tween that wrote the whole vector
  // from its start values would bring back 1 and 3.
  transform().SetLocalPosition({5, transform().localPosition().y, 6});
  Frames(10);
  ExpectNear(transform().localPosition(), {5, 17, 6});
}

// The expected middles are 5 for both loop types, so they can't tell a restart from a way back;
// the check at frame 25 does that.
struct LoopCase {
  int loops;
  LoopType type;
  // Expected x at frames 10 (middle of loop 1), 30 (middle of loop 2) and after 100 frames.
  float middleFirst, middleSecond, afterAll;
  bool activeAfterAll;
};

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  const std::vector<LoopCase> cases = {
      {3, LoopType::Restart, 5, 5, 10, false},
      {2, LoopType::Yoyo, 5, 5, 0, false},
      {3, LoopType::Yoyo, 5, 5, 10, false},
      {-1, LoopType::Yoyo, 5, 5, 10, true},  // 100 frames: the fifth loop has just brought it out
  };
  // A loop lasts 0.4 s, or 20 frames. A yoyo's odd loops go out to 10 and its even ones return to
  // 0, so two loops end at 0 and three at 10.
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
    transform().SetLocalPosition({0, 0, 0});
    Tween tween = Tween::LocalMoveX(transform(), 10, 0.4f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    Frames(10);
    EXPECT_NEAR(transform().localPosition().x, c.middleFirst, 1e-3);
    Frames(15);  // a quarter into the second loop: 2.5 when restarted, 7.5 on the way back
    EXPECT_NEAR(transform().localPosition().x, c.type == LoopType::Yoyo ? 7.5f : 2.5f, 1e-3);
    Frames(5);
    EXPECT_NEAR(transform().localPosition().x, c.middleSecond, 1e-3);
    Frames(70);
    EXPECT_NEAR(transform().localPosition().x, c.afterAll, 1e-3);
    EXPECT_EQ(tween.IsActive(), c.activeAfterAll);
    // The endless row is still active here. Killing it leaves the shared transform free for a row
    // added below it.
    tween.Kill();
  }
}

TEST_F(TweenTest, RotationBeyond360TurnsEveryWholeTurn) {
  std::vector<float> angles;
  Tween::LocalRotate(transform(), {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear).OnUpdate([&] {
    angles.push_back(transform().localEulerAngles().z);
  });
  Frames(50);
  // One update per frame, the completing frame included.
  ASSERT_EQ(angles.size(), 50u);
  EXPECT_NEAR(angles[12], 187.2f, 1e-2);  // 0.26 s of 720 degrees a second
  int wraps = 0;
  // The angle grows by 14.4 degrees a frame, so it drops only on passing a whole turn; the second
  // drop is the last frame, from 345.6 back to 0.
  for (size_t i = 1; i < angles.size(); ++i)
    if (angles[i] < angles[i - 1]) ++wraps;
  EXPECT_EQ(wraps, 2);  // both whole turns were made, not the short way to the same rotation
  // A quaternion and its negative are the same rotation, so the dot product with the identity may
  // be 1 or -1.
  EXPECT_NEAR(glm::abs(glm::dot(transform().localRotation(), glm::quat(1, 0, 0, 0))), 1, 1e-4);
}

TEST_F(TweenTest, FastRotationTakesTheShortWay) {
  Tween::Rotate(transform(), {0, 0, 270}, 1).SetEase(Ease::Linear);
  Frames(25);
  EXPECT_NEAR(transform().eulerAngles().z, 315, 1e-2);  // halfway along -90 degrees
  Frames(25);
  EXPECT_NEAR(transform().eulerAngles().z, 270, 1e-2);
}

TEST_F(TweenTest, RelativeRotationAddsToTheStart) {
  transform().SetLocalEulerAngles({0, 0, 30});
  Tween::LocalRotate(transform(), {0, 0, 360}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetRelative();
  Frames(25);
  // Half of 360 added to the start of 30 gives 210; the full turn ends at 390, which reads as 30
  // again.
  EXPECT_NEAR(transform().localEulerAngles().z, 210, 1e-2);
  Frames(25);
  EXPECT_NEAR(transform().localEulerAngles().z, 30, 1e-2);
}

TEST_F(TweenTest, PunchScaleSwingsAndComesBackToRest) {
  transform().SetLocalScale(glm::vec3(2));
  // Both extremes start outside the range the scale can reach, so the first update replaces them.
  float largest = 0, smallest = 10;
  Tween::PunchScale(transform(), glm::vec3(1), 0.5f, 4, 0.5f).OnUpdate([&] {
    largest = std::max(largest, transform().localScale().x);
    smallest = std::min(smallest, transform().localScale().x);
  });
  Frames(25);
  EXPECT_GT(largest, 2.5f);
  EXPECT_LT(smallest, 2.0f);
  EXPECT_GT(smallest, 1.6f);  // undamped, the first swing back would reach 1.375
  // A punch ends at the scale it started from, not at that scale plus the punch.
  ExpectNear(transform().localScale(), glm::vec3(2), 1e-5f);
}

TEST_F(TweenTest, JumpHopsAndLandsOnTarget) {
  Tween::Jump(transform(), {4, 0, 0}, 3, 1, 1).SetEase(Ease::Linear);
  Frames(25);
  // With a single hop the middle of the tween is its peak: the full height of 3 above half the
  // distance.
  ExpectNear(transform().position(), {2, 3, 0});
  Frames(25);
  ExpectNear(transform().position(), {4, 0, 0}, 1e-5f);
}

TEST_F(TweenTest, ColourAndPlainValues) {
  Color colour = Color::Black();
  float value = 0;
  // The getter supplies the start colour and the setter receives each step. Alpha runs from 1 to 0
  // along with the channels, hence 0.5 half way.
  Tween::ToColor([&] { return colour; }, [&](const Color& c) { colour = c; }, Color(1, 0.5f, 0, 0), 1)
      .SetEase(Ease::Linear);
  Tween::Value(10, 20, 1, [&](float v) { value = v; }).SetEase(Ease::Linear);
  Frames(25);
  EXPECT_NEAR(colour.r, 0.5f, 1e-4);
  EXPECT_NEAR(colour.g, 0.25f, 1e-4);
  EXPECT_NEAR(colour.a, 0.5f, 1e-4);
  EXPECT_NEAR(value, 15, 1e-4);
  Frames(25);
  EXPECT_EQ(colour, Color(1, 0.5f, 0, 0));
  EXPECT_EQ(value, 20);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenSilently) {
  int completions = 0;
  Tween tween = Tween::Scale(transform(), 3, 0.5f).OnComplete([&] { ++completions; });
  Frames(5);
  Destroy(object);
  // 35 frames in all pass the 0.5 s duration, so a tween that had survived its target would have
  // completed by now.
  Frames(30);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsComplete());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ValueTweenLinkedToAComponentDiesWithIt) {
  GameObject& owner = CreateGameObject("owner");
  int updates = 0;
  // A value tween has only its setter, so SetTarget is what ties its life to `owner`. The three
  // updates are those of the frames before the destruction.
  Tween::Value(0, 1, 1, [&](float) { ++updates; }).SetTarget(owner);
  Frames(3);
  Destroy(&owner);
  Frames(3);
  EXPECT_EQ(updates, 3);
}

TEST_F(TweenTest, KillCompleteAndKillByTarget) {
  GameObject& other = CreateGameObject("other");
  int completions = 0;
  Tween a = Tween::LocalMoveX(transform(), 10, 1).OnComplete([&] { ++completions; });
  Tween b = Tween::Scale(transform(), 2, 1).OnComplete([&] { ++completions; });
  Tween c = Tween::LocalMoveX(other.transform(), 10, 1).OnComplete([&] { ++completions; });
  Frames(5);

  // A plain Kill ends the tween where it stands, without the completion callback.
  a.Kill();
  EXPECT_FALSE(a.IsActive());
  EXPECT_EQ(completions, 0);

  // Complete jumps to the end value and does run the callback.
  c.Complete();
  EXPECT_EQ(other.transform().localPosition().x, 10);
  EXPECT_EQ(completions, 1);

  EXPECT_TRUE(Tween::IsTweening(transform()));
  // The true argument finishes the tween before dropping it, so `b` reaches scale 2 and raises the
  // count to 2. `c` animates another object and isn't counted.
  EXPECT_EQ(Tween::KillTweensOf(transform(), true), 1);  // a is already dead
  ExpectNear(transform().localScale(), glm::vec3(2), 0);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(Tween::IsTweening(transform()));

  // Handles stay usable once their tween is gone.
  a.Kill();
  b.SetEase(Ease::Linear).SetDelay(1).Complete();
  // A default-constructed handle refers to no tween; Kill and IsActive must still work on it.
  Tween empty;
  empty.Kill();
  EXPECT_FALSE(empty.IsActive());
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, KillAllStopsEverything) {
  int completions = 0;
  for (int i = 0; i < 3; ++i) Tween::Value(0, 1, 1, [](float) {}).OnComplete([&] { ++completions; });
  EXPECT_EQ(Tween::KillAll(), 3);
  // Longer than the 1 s duration, so a tween missed by KillAll would show up as a completion.
  Frames(60);
  EXPECT_EQ(completions, 0);
  for (int i = 0; i < 2; ++i) Tween::Value(0, 1, 1, [](float) {}).OnComplete([&] { ++completions; });
  EXPECT_EQ(Tween::KillAll(true), 2);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, UnscaledTweensPlayWhileTimeIsStopped) {
  float scaled = 0, unscaled = 0;
  Tween::Value(0, 1, 0.5f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  Tween real = Tween::Value(0, 1, 0.5f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
  Time::timeScale = 0;
  // 25 frames of 0.02 s are the full 0.5 s in real time but no time at all at scale 0.
  Frames(25);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  EXPECT_TRUE(real.IsComplete());
}

TEST_F(TweenTest, SlowMotionStretchesGameTimeTweens) {
  Tween tween = Tween::Value(0, 1, 0.1f, [](float) {});
  Time::timeScale = 0.01f;
  // A frame advances game time by 0.02 * 0.01 = 0.0002 s, so 0.1 s takes 500 frames. Checking at
  // 499 and 501 leaves a frame either side for rounding.
  Frames(499);
  EXPECT_TRUE(tween.IsActive());
  Frames(2);
  EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, TweenStartedInsideAFrameFirstMovesInTheNextFrame) {
  class Starter : public Component {
   public:
    void Update() override {
      // The handle has a core once the tween is made, so later updates don't start another.
      if (tween.core()) return;
      tween = Tween::Scale(transform(), 2, 0.1f).OnComplete([this] { completedInFrame = Time::frameCount; });
    }
    Tween tween;
    long long completedInFrame = 0;
  };
  auto& starter = object->AddComponent<Starter>();
  Frames(1);
  EXPECT_TRUE(starter.tween.IsActive());
  EXPECT_EQ(transform().localScale().x, 1);
  Frames(10);
  EXPECT_EQ(starter.completedInFrame, 6);  // frames 2 to 6 make the 0.1 s
}

TEST_F(TweenTest, CallbacksMayChainKillAndStartTweens) {
  std::vector<int> order;
  Tween::Value(0, 1, 0.1f, [](float) {}).OnComplete([&] {
    order.push_back(1);
    Tween::Value(0, 1, 0.1f, [](float) {}).OnComplete([&] { order.push_back(2); });
  });
  Tween victim = Tween::Value(0, 1, 1, [&](float) { order.push_back(99); }).SetDelay(0.2f);
  Tween::Value(0, 1, 0.1f, [](float) {}).OnComplete([&] { Tween::KillAll(); });
  Frames(20);
  EXPECT_EQ(order, (std::vector<int>{1}));  // KillAll also took the chained tween and the victim
  EXPECT_FALSE(victim.IsActive());
}

TEST_F(TweenTest, TargetlessTweensEndWithTheSceneLoad) {
  // Three fates in one load: no target at all, a target kept across scenes, and a target that goes
  // with the old scene.
  Tween free = Tween::Value(0, 1, 1, [](float) {});
  GameObject& keeper = CreateGameObject("keeper");
  DontDestroyOnLoad(keeper);
  Tween kept = Tween::Scale(keeper.transform(), 2, 1);
  Tween lost = Tween::Scale(transform(), 2, 1);
  SceneManager::RegisterScene(kEmptyScene, [](Scene&) {});
  engine.LoadSceneNow(kEmptyScene);
  Frames(1);
  EXPECT_FALSE(free.IsActive());
  EXPECT_TRUE(kept.IsActive());
  EXPECT_FALSE(lost.IsActive());
}

}  // namespace
