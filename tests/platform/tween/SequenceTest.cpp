/*
 * Checks how sequences place tweens, pauses and callbacks on one timeline and play it. Each test
 * builds a sequence, advances it in 0.02 s frames and compares values with what the timeline gives
 * at that moment. Appended items follow each other, while joined and inserted ones overlap them.
 * Later tests cover loops, nesting, killed or destroyed targets and real time. Most tweens are
 * linear, so the expected values follow from simple proportion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

class SequenceTest : public TweenFixture {
 protected:
  // The target is fixed here, but the start value is read when the tween's turn comes, so a
  // chained move begins where the one before it ended.
  Tween MoveX(float to, float duration) { return Tween::LocalMoveX(transform(), to, duration).SetEase(Ease::Linear); }
  float x() { return transform().localPosition().x; }
};

TEST_F(SequenceTest, AppendedTweensPlayInTurnFromWhereThePreviousEnded) {
  int completions = 0;
  Sequence sequence =
      Sequence::Create().Append(MoveX(10, 0.2f)).Append(MoveX(0, 0.4f)).OnComplete([&] { ++completions; });
  EXPECT_NEAR(sequence.Duration(), 0.6, 1e-6);
  // 5 frames are 0.1 s, half of the first tween.
  Frames(5);
  EXPECT_NEAR(x(), 5, 1e-3);
  Frames(15);  // a half of the second tween, which started from 10
  EXPECT_NEAR(x(), 5, 1e-3);
  // 29 of 30 frames have run, so completion must not have been reported yet.
  Frames(9);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, JoinAndInsertPlaceTweensInParallel) {
  GameObject& other = CreateGameObject("other");
  float value = 0;
  Sequence::Create()
      .Append(MoveX(10, 0.4f))
      .Join(Tween::LocalMoveY(other.transform(), 4, 0.2f).SetEase(Ease::Linear))
      .Insert(0.3f, Tween::Value(0, 1, 0.1f, [&](float v) { value = v; }).SetEase(Ease::Linear));
  // At 0.1 s the first move is a quarter done and the joined one half done. The inserted tween
  // starts at 0.3 s and has not touched its value.
  Frames(5);
  EXPECT_NEAR(x(), 2.5f, 1e-3);
  EXPECT_NEAR(other.transform().localPosition().y, 2, 1e-3);
  EXPECT_EQ(value, 0);
  // The inserted tween is 0.04 s into its 0.1 s, hence 0.4. The joined move ended at 0.2 s and
  // holds its end value.
  Frames(12);  // 0.34 s
  EXPECT_NEAR(value, 0.4f, 1e-3);
  EXPECT_EQ(other.transform().localPosition().y, 4);
}

TEST_F(SequenceTest, IntervalsAndCallbacksRunOnTheirTime) {
  std::vector<std::string> events;
  Sequence::Create()
      .AppendCallback([&] { events.push_back("start@" + std::to_string(Time::frameCount)); })
      .AppendInterval(0.1f)
      .AppendCallback([&] { events.push_back("mid@" + std::to_string(Time::frameCount)); })
      .Append(Tween::Value(0, 1, 0.1f, [](float) {}).OnComplete([&] {
        events.push_back("tween@" + std::to_string(Time::frameCount));
      }))
      .InsertCallback(0.05f, [&] { events.push_back("insert@" + std::to_string(Time::frameCount)); })
      .OnComplete([&] { events.push_back("done@" + std::to_string(Time::frameCount)); });
  Frames(20);
  // 0.02 s frames: 0.05 s falls in frame 3, 0.1 s ends frame 5, 0.2 s frame 10.
  EXPECT_EQ(events, (std::vector<std::string>{"start@1", "insert@3", "mid@5", "tween@10", "done@10"}));
}

TEST_F(SequenceTest, EndlessCallbackLoopRunsOncePerPass) {
  int changes = 0;
  Sequence loader = Sequence::Create().AppendCallback([&] { ++changes; }).AppendInterval(0.1f).SetLoops(-1);
  Frames(50);  // one second: passes start at 0, 0.1, ..., 1.0
  EXPECT_EQ(changes, 11);
  // An endless sequence does not finish by itself, so it has to be killed.
  loader.Kill();
  Frames(50);
  EXPECT_EQ(changes, 11);
}

TEST_F(SequenceTest, RestartingLoopReplaysFromTheFirstStartValues) {
  // The claim button's bounce: up, back, pause, forever.
  std::vector<float> firstPass, secondPass;
  Sequence::Create()
      .Append(Tween::Scale(transform(), 1.3f, 0.2f).SetEase(Ease::Linear))
      .Append(Tween::Scale(transform(), 1.0f, 0.2f).SetEase(Ease::Linear))
      .AppendInterval(0.1f)
      .SetLoops(-1);
  // One pass is 0.2 + 0.2 + 0.1 s, which is 25 frames. Index 9 is therefore the peak at 0.2 s and
  // index 19 the return at 0.4 s.
  for (int i = 0; i < 25; ++i) {
    Frames(1);
    firstPass.push_back(transform().localScale().x);
  }
  for (int i = 0; i < 25; ++i) {
    Frames(1);
    secondPass.push_back(transform().localScale().x);
  }
  EXPECT_NEAR(firstPass[9], 1.3f, 1e-4);
  EXPECT_NEAR(firstPass[19], 1.0f, 1e-4);
  for (size_t i = 0; i < firstPass.size(); ++i) EXPECT_NEAR(firstPass[i], secondPass[i], 1e-4) << i;
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwards) {
  std::vector<int> calls;
  Sequence sequence = Sequence::Create()
                          .Append(MoveX(10, 0.2f))
                          .AppendCallback([&] { calls.push_back(1); })
                          .Append(MoveX(20, 0.2f))
                          .SetLoops(2, LoopType::Yoyo);
  Frames(20);
  EXPECT_EQ(x(), 20);
  // Playing backwards, 0.1 s undoes half of the second move, from 20 to 15. Ten frames more pass
  // the callback and undo half of the first move, from 10 to 5.
  Frames(5);
  EXPECT_NEAR(x(), 15, 1e-3);
  Frames(10);
  EXPECT_NEAR(x(), 5, 1e-3);
  Frames(5);
  EXPECT_EQ(x(), 0);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(calls, (std::vector<int>{1, 1}));  // once on the way out, once on the way back
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
  Sequence inner = Sequence::Create().Append(MoveX(4, 0.1f)).Append(MoveX(8, 0.1f));
  int loops = 0;
  Sequence::Create().Append(inner).AppendCallback([&] { ++loops; }).SetLoops(3);
  // At 0.18 s the second inner move is 0.08 s into its 0.1 s: 4 + 0.8 x 4 = 7.2.
  Frames(9);
  EXPECT_NEAR(x(), 7.2f, 1e-3);
  EXPECT_EQ(loops, 0);
  Frames(1);  // the first pass ends and the second starts from the inner start values
  EXPECT_EQ(loops, 1);
  EXPECT_EQ(x(), 0);
  Frames(2);
  EXPECT_NEAR(x(), 1.6f, 1e-3);
  // Three passes take 30 frames, so these 30 run past the end and x rests at the last target.
  Frames(30);
  EXPECT_EQ(loops, 3);
  EXPECT_EQ(x(), 8);
}

TEST_F(SequenceTest, DestroyedChildTargetStopsOnlyThatChild) {
  GameObject& doomed = CreateGameObject("doomed");
  float value = 0;
  Sequence sequence =
      Sequence::Create().Append(Tween::Scale(doomed.transform(), 3, 0.2f)).Join(Tween::Value(0, 1, 0.4f, [&](float v) {
                                                                                  value = v;
                                                                                }).SetEase(Ease::Linear));
  Frames(2);
  Destroy(&doomed);
  // 20 frames in all are the full 0.4 s, so the surviving tween reaches its end and the sequence
  // still completes.
  Frames(18);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, KillByTargetReachesIntoSequences) {
  GameObject& arrow = CreateGameObject("arrow");
  float value = 0;
  Sequence sequence = Sequence::Create()
                          .Append(Tween::LocalRotate(arrow.transform(), {0, 0, 40}, 0.4f))
                          .Join(Tween::Value(0, 1, 0.4f, [&](float v) { value = v; }));
  Frames(5);
  const glm::quat held = arrow.transform().localRotation();
  // The return value counts the killed tweens: the rotation inside the sequence, but not the value
  // tween beside it.
  EXPECT_EQ(Tween::KillTweensOf(arrow.transform()), 1);
  Frames(5);
  EXPECT_EQ(arrow.transform().localRotation(), held);
  // Half the time has passed, and the default ease is already beyond the halfway value, so the
  // sibling kept running.
  EXPECT_GT(value, 0.5f);
  EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, PlayingTweenCannotJoinASequence) {
  LogCapture log;
  Tween running = MoveX(10, 1);
  Frames(1);
  Sequence sequence = Sequence::Create().Append(running);
  EXPECT_TRUE(log.Contains("A tween that already plays cannot be added to a sequence", LogLevel::Error));
  // The refused tween adds no time, which leaves the sequence empty.
  EXPECT_EQ(sequence.Duration(), 0);
  Frames(49);
  EXPECT_EQ(x(), 10);  // it went on playing on its own
}

TEST_F(SequenceTest, SequenceOnRealTimeCarriesItsChildren) {
  float value = 0;
  // Real time is set on the sequence alone, and the tween inside follows it even though game time
  // stands still.
  Sequence::Create().AppendInterval(0.1f).Append(Tween::Value(0, 1, 0.1f, [&](float v) { value = v; })).SetUpdate(true);
  Time::timeScale = 0;
  Frames(10);
  EXPECT_EQ(value, 1);
}

}  // namespace
