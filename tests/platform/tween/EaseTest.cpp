/*
 * Checks the easing curves through Evaluate, which maps progress to an eased value. One table
 * lists the curves with their midpoint and whether they overshoot, and two tests walk it. A third
 * checks the symmetry of the in-out curves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Ease.h"

using namespace platform;

namespace {

struct EaseCase {
  Ease ease;
  std::string name;
  float atHalf;     // value at t = 0.5
  bool overshoots;  // leaves [0, 1] on the way
};

// An In curve and its Out partner mirror each other, so their midpoints add up to 1: InCubic gives
// 0.5 cubed = 0.125, OutCubic 0.875.
const std::vector<EaseCase> kEases = {
    {Ease::Linear, "Linear", 0.5f, false},
    {Ease::InSine, "InSine", 0.29289f, false},
    {Ease::OutSine, "OutSine", 0.70711f, false},
    {Ease::InOutSine, "InOutSine", 0.5f, false},
    {Ease::InQuad, "InQuad", 0.25f, false},
    {Ease::OutQuad, "OutQuad", 0.75f, false},
    {Ease::InOutQuad, "InOutQuad", 0.5f, false},
    {Ease::InCubic, "InCubic", 0.125f, false},
    {Ease::OutCubic, "OutCubic", 0.875f, false},
    {Ease::InOutCubic, "InOutCubic", 0.5f, false},
    {Ease::InBack, "InBack", -0.0877f, true},
    {Ease::OutBack, "OutBack", 1.0877f, true},
    {Ease::InOutBack, "InOutBack", 0.5f, true},
    {Ease::InBounce, "InBounce", 0.23438f, false},
    {Ease::OutBounce, "OutBounce", 0.76563f, false},
    {Ease::InOutBounce, "InOutBounce", 0.5f, false},
    {Ease::InElastic, "InElastic", -0.01563f, true},
    {Ease::OutElastic, "OutElastic", 1.01563f, true},
    {Ease::InOutElastic, "InOutElastic", 0.5f, true},
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneThroughItsKnownMidpoint) {
  for (const EaseCase& c : kEases) {
    SCOPED_TRACE(c.name);
    // The ends are compared exactly, so a finished tween lands on its target without a rounding
    // error.
    EXPECT_EQ(Evaluate(c.ease, 0), 0);
    EXPECT_EQ(Evaluate(c.ease, 1), 1);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-3);
    // Progress outside the tween is held at the ends.
    EXPECT_EQ(Evaluate(c.ease, -0.5f), 0);
    EXPECT_EQ(Evaluate(c.ease, 1.5f), 1);
  }
}

TEST(EaseTest, OnlyBackAndElasticLeaveTheUnitRange) {
  for (const EaseCase& c : kEases) {
    SCOPED_TRACE(c.name);
    // Starting from the ends of the unit range means that only values outside it move these.
    float low = 0, high = 1;
    for (int i = 0; i <= 1000; ++i) {
      const float value = Evaluate(c.ease, i / 1000.0f);
      low = std::min(low, value);
      high = std::max(high, value);
    }
    // The small margin keeps float rounding from counting as an overshoot.
    const bool left = low < -1e-4f || high > 1 + 1e-4f;
    EXPECT_EQ(left, c.overshoots);
  }
}

TEST(EaseTest, InOutCurvesAreSymmetricAboutTheMiddle) {
  for (Ease ease :
       {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutBack, Ease::InOutBounce, Ease::InOutElastic}) {
    // For example, InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
    for (float t : {0.1f, 0.25f, 0.4f}) EXPECT_NEAR(Evaluate(ease, t) + Evaluate(ease, 1 - t), 1, 1e-4);
  }
}

}  // namespace
