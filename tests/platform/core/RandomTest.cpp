/*
 * Checks ranges, seeding and geometric helpers of the random generator by drawing many values. The
 * generator is shared by the whole process, so each test seeds it first and its outcome does not
 * depend on what ran before.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/Random.h"

using namespace platform;

namespace {

TEST(RandomTest, IntegerRangesExcludeTheMaximumAndReachEveryOtherValue) {
  struct Case {
    int min, max;
  };
  for (const Case& c : std::vector<Case>{{0, 2}, {-3, 4}, {10, 11}, {0, 100}}) {
    SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
    Random::InitState(1);
    std::set<int> seen;
    // The largest range has 100 values. At 5000 draws each is expected about 50 times, so a
    // missing one points to a range error and not to bad luck.
    for (int i = 0; i < 5000; ++i) {
      const int value = Random::Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      seen.insert(value);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min);
  }
  // An empty range gives its minimum.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(RandomTest, FloatRangesStayInsideTheirInclusiveBounds) {
  Random::InitState(2);
  float low = 1, high = 0;
  for (int i = 0; i < 20000; ++i) {
    const float value = Random::Range(-1.5f, 2.5f);
    ASSERT_GE(value, -1.5f);
    ASSERT_LE(value, 2.5f);
    const float unit = Random::value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
    low = std::min(low, unit);
    high = std::max(high, unit);
  }
  // Of 20000 even draws about 20 fall below 0.001 and as many above 0.999.
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
  EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
  Random::InitState(42);
  // A braced list is evaluated from left to right, so both vectors draw in the same order.
  const std::vector<float> first = {Random::value(), Random::Range(0.0f, 10.0f),
                                    static_cast<float>(Random::Range(0, 1000))};
  Random::InitState(42);
  const std::vector<float> second = {Random::value(), Random::Range(0.0f, 10.0f),
                                     static_cast<float>(Random::Range(0, 1000))};
  EXPECT_EQ(first, second);
}

TEST(RandomTest, GeometricValuesHaveTheirShapes) {
  Random::InitState(3);
  glm::vec3 sphereSum(0);
  for (int i = 0; i < 4000; ++i) {
    ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.0f + 1e-6f);
    ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-6f);
    const glm::vec3 onSphere = Random::onUnitSphere();
    ASSERT_NEAR(glm::length(onSphere), 1.0f, 1e-5f);
    sphereSum += onSphere;
    ASSERT_NEAR(glm::length(Random::rotation()), 1.0f, 1e-5f);
  }
  // Spread evenly: the mean point of many sphere points is near the centre.
  EXPECT_LT(glm::length(sphereSum / 4000.0f), 0.05f);
}

}  // namespace
