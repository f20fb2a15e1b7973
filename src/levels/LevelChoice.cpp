/*
 * Turns the count of won levels into a theme and a place in the loop, by division and remainder.
 */
#include "levels/LevelChoice.h"

#include <stdexcept>
#include <string>

namespace vendaloo {

LevelChoice ChooseLevel(int levelCount, int loopCount, std::span<const ThemeType> themeOrder) {
  if (loopCount < 1) throw std::invalid_argument("loopCount must be at least 1, not " + std::to_string(loopCount));
  if (themeOrder.empty()) throw std::invalid_argument("themeOrder is empty");
  const int level = CounterIndex(levelCount);
  LevelChoice choice;
  // With loopCount 5 and 3 themes, level 19 gives 19 / 5 = 3, theme index 0, and place 4, the boss
  // level.
  choice.themeIndex = (level / loopCount) % static_cast<int>(themeOrder.size());
  choice.info.CurrentTheme = themeOrder[static_cast<size_t>(choice.themeIndex)];
  choice.info.LevelInLoop = level % loopCount;
  choice.info.IsBossLevel = choice.info.LevelInLoop == loopCount - 1;
  return choice;
}

}  // namespace vendaloo
