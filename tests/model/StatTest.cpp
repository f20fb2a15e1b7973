// Stats: a base value times the product of its modifiers, taken off one by one.
#include <gtest/gtest.h>

#include <limits>

#include "model/Stat.h"

namespace vendaloo {
namespace {

TEST(StatTest, FloatStatMultipliesItsModifiersAndTakesThemOffAgain) {
  StatFloat stat(100);
  EXPECT_FLOAT_EQ(stat.GetCurrentValue(), 100) << "no modifiers: the base";
  stat.AddModifier(1.5f);
  stat.AddModifier(2);
  // 100 x 1.5 x 2 = 300; taking off 1.5 leaves 100 x 2 = 200. Modifiers may leave in a different
  // order from the one they came in.
  EXPECT_FLOAT_EQ(stat.GetCurrentValue(), 300);
  stat.RemoveModifier(1.5f);
  EXPECT_FLOAT_EQ(stat.GetCurrentValue(), 200);
  stat.RemoveModifier(2);
  EXPECT_FLOAT_EQ(stat.GetCurrentValue(), 100);
  EXPECT_TRUE(stat.modifiers.empty());
  // The running product has to return to 1 as well, or later modifiers would build on a leftover
  // factor.
  EXPECT_FLOAT_EQ(stat.overAllModifier, 1);
}

TEST(StatTest, RemovingTakesOffOneEqualModifierAndAnAbsentOneChangesNothing) {
  StatFloat stat(10);
  stat.AddModifier(2);
  stat.AddModifier(2);
  // Dividing by an absent 3 would turn 40 into about 13.3, so the value must be found in the list
  // first.
  stat.RemoveModifier(3);
  EXPECT_EQ(stat.modifiers.size(), 2u);
  stat.RemoveModifier(2);
  EXPECT_EQ(stat.modifiers, std::vector<float>{2});
  EXPECT_FLOAT_EQ(stat.GetCurrentValue(), 20);
}

TEST(StatTest, IntStatTruncatesTowardZero) {
  struct Case {
    int base;
    float modifier;
    int expected;
  };
  // 12.5 becomes 12 and -12.5 becomes -12, where rounding down would give -13; 157.5 becomes 157,
  // not 158. Doubling the largest int stays at that limit and doesn't overflow.
  for (const Case& c : {Case{10, 1.25f, 12}, Case{-10, 1.25f, -12}, Case{150, 1.05f, 157}, Case{150, 1.2f, 180},
                        Case{7, 1, 7}, Case{std::numeric_limits<int>::max(), 2, std::numeric_limits<int>::max()}}) {
    StatInt stat(c.base);
    stat.AddModifier(c.modifier);
    EXPECT_EQ(stat.GetCurrentValue(), c.expected) << c.base << " x " << c.modifier;
  }
}

}  // namespace
}  // namespace vendaloo
