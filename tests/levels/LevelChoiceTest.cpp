// The level's theme, place in its loop and boss flag from the levels won.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "levels/LevelChoice.h"

namespace vendaloo {
namespace {

// The position in this list is the theme index: each completed loop moves one place on, and after
// the fourth theme the order starts again.
const std::vector<ThemeType> kOrder{ThemeType::Default, ThemeType::Pirate, ThemeType::War, ThemeType::Ufo};

struct Case {
  const char* what;
  int levelCount;
  int loopCount;
  ThemeType theme;
  int levelInLoop;
  bool boss;
};

TEST(LevelChoiceTest, ThemeLoopPlaceAndBossFromTheLevelsWon) {
  // With 5 levels a loop, 27 levels won make 27 / 5 = 5 full loops; 5 % 4 = 1 gives Pirate, and 27
  // % 5 = 2 is the place in the loop. The boss is the last place, 4. With one level a loop, place
  // 0 is also the last, so each level is a boss. Negative counts are taken as 0, since the
  // remainder of -6 by 5 is -1 in C++, which is no valid place.
  const Case cases[] = {
      {"the first level", 0, 5, ThemeType::Default, 0, false},
      {"the first boss", 4, 5, ThemeType::Default, 4, true},
      {"after a boss: a new loop", 5, 5, ThemeType::Pirate, 0, false},
      {"the middle of a loop", 12, 5, ThemeType::War, 2, false},
      {"the last boss of the cycle", 19, 5, ThemeType::Ufo, 4, true},
      {"the cycle wraps", 20, 5, ThemeType::Default, 0, false},
      {"a second cycle", 27, 5, ThemeType::Pirate, 2, false},
      {"one level a loop: every level a boss", 0, 1, ThemeType::Default, 0, true},
      {"one level a loop: the theme changes each level", 1, 1, ThemeType::Pirate, 0, true},
      {"one level a loop wraps", 4, 1, ThemeType::Default, 0, true},
      {"a negative count plays as the first level", -6, 5, ThemeType::Default, 0, false},
      {"just below zero", -1, 5, ThemeType::Default, 0, false},
  };
  for (const Case& c : cases) {
    const LevelChoice choice = ChooseLevel(c.levelCount, c.loopCount, kOrder);
    EXPECT_EQ(choice.info.CurrentTheme, c.theme) << c.what;
    EXPECT_EQ(kOrder[static_cast<size_t>(choice.themeIndex)], c.theme) << c.what;
    EXPECT_EQ(choice.info.LevelInLoop, c.levelInLoop) << c.what;
    EXPECT_EQ(choice.info.IsBossLevel, c.boss) << c.what;
  }
}

TEST(LevelChoiceTest, ALoopOfNoLevelsOrNoThemesCannotStart) {
  // Without levels in a loop or themes in the order there is no place or theme to work out, so the
  // call throws instead of falling back to a default.
  EXPECT_THROW(ChooseLevel(3, 0, kOrder), std::invalid_argument);
  EXPECT_THROW(ChooseLevel(3, -2, kOrder), std::invalid_argument);
  EXPECT_THROW(ChooseLevel(3, 5, {}), std::invalid_argument);
}

}  // namespace
}  // namespace vendaloo
