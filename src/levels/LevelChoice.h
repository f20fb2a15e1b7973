#pragma once
// The level's place in its loop and its theme, from the number of levels won. Plain functions,
// so the whole table of cases can be checked without a scene.
#include <span>

#include "framework/records/GameData.h"
#include "model/ThemeType.h"

namespace vendaloo {

struct LevelChoice {
  tovarn::LevelInfo info;
  int themeIndex = 0;  // into themeOrder
};

// Throws std::invalid_argument when loopCount < 1 or themeOrder is empty. A negative count (the
// cheat panel can lower the stored counters) is played as level 0: the caller warns.
LevelChoice ChooseLevel(int levelCount, int loopCount, std::span<const ThemeType> themeOrder);

// A stored counter as an index: never below 0.
inline int CounterIndex(int counter) { return counter < 0 ? 0 : counter; }

}  // namespace vendaloo
