/*
 * Checks that a curve built from keyframes returns the right value inside its keys, outside them
 * and for degenerate input. The tests build curves either whole through the constructor or key by
 * key with AddKey, then sample them with Evaluate. Expected values come from shapes that can be
 * worked out by hand, or from the same curve sampled at an equivalent time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/animation/AnimationCurve.h"

using namespace platform;

namespace {

TEST(AnimationCurveTest, PassesThroughEveryKeyAndIsSmoothBetween) {
  const AnimationCurve curve({{0, 0}, {0.5f, 1}, {1, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 0);
  // Flat ends and a flat top: symmetric, rising to the middle.
  EXPECT_NEAR(curve.Evaluate(0.25f), 0.5f, 1e-5f);
  // The times 0.25 and 0.75 lie equally far from the top at 0.5, so the two mirrored segments must
  // agree there.
  EXPECT_NEAR(curve.Evaluate(0.75f), curve.Evaluate(0.25f), 1e-5f);
  EXPECT_LT(curve.Evaluate(0.1f), curve.Evaluate(0.2f));
}

TEST(AnimationCurveTest, TangentsShapeTheSegment) {
  // A straight line written as keys with the line's slope.
  const AnimationCurve line(std::vector<Keyframe>{{0, 0, 2, 2}, {2, 4, 2, 2}});
  // A line from (0, 0) to (2, 4) has slope 2, so time 1.0 must give 2 and time 1.7 must give 3.4.
  for (float t : {0.3f, 1.0f, 1.7f}) EXPECT_NEAR(line.Evaluate(t), 2 * t, 1e-5f) << t;
}

TEST(AnimationCurveTest, KeysAddedOutOfOrderAreSorted) {
  AnimationCurve curve;
  curve.AddKey({1, 10});
  curve.AddKey({0, 0});
  ASSERT_EQ(curve.length(), 2);
  // Looks at the stored order itself, as the key with time 0 was added last and must have moved to
  // the front.
  EXPECT_EQ(curve.keys()[0].time, 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
  struct Case {
    WrapMode wrap;
    float time;
    float sameAs;  // a time inside the keys with the same value
  };
  // The keys span 0 to 1, so Loop shifts by whole units and -0.25 becomes 0.75. PingPong turns
  // back at the end, so 1.25 becomes 2 - 1.25 = 0.75, while 2.2 runs forward again at 0.2.
  const Case cases[] = {
      {WrapMode::Clamp, 1.4f, 1.0f},    {WrapMode::Clamp, -3.0f, 0.0f},    {WrapMode::Loop, 1.25f, 0.25f},
      {WrapMode::Loop, 2.7f, 0.7f},     {WrapMode::Loop, -0.25f, 0.75f},   {WrapMode::PingPong, 1.25f, 0.75f},
      {WrapMode::PingPong, 2.2f, 0.2f}, {WrapMode::PingPong, -0.3f, 0.3f},
  };
  for (const Case& c : cases) {
    // The uneven keys make the curve asymmetric, so mixing up Loop and PingPong would give a
    // different value.
    const AnimationCurve curve({{0, 0}, {0.4f, 1}, {1, -0.5f}}, c.wrap);
    EXPECT_NEAR(curve.Evaluate(c.time), curve.Evaluate(c.sameAs), 1e-4f)
        << "wrap " << static_cast<int>(c.wrap) << " at " << c.time;
  }
}

TEST(AnimationCurveTest, EmptySingleAndNonFinite) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  // A single key spans no time, so looping has no period to wrap by and the key's value must hold
  // on both sides.
  const AnimationCurve one({{0.3f, 7}}, WrapMode::Loop);
  EXPECT_EQ(one.Evaluate(-5), 7);
  EXPECT_EQ(one.Evaluate(5), 7);
  const AnimationCurve loop({{0, 1}, {1, 2}}, WrapMode::Loop);
  // NaN and infinity cannot be wrapped to a time inside the keys. Only a finite result is
  // required, not a particular value.
  EXPECT_TRUE(std::isfinite(loop.Evaluate(std::numeric_limits<float>::quiet_NaN())));
  EXPECT_TRUE(std::isfinite(loop.Evaluate(std::numeric_limits<float>::infinity())));
}

}  // namespace
