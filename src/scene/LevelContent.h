#pragma once
// The level loop's settings (assets/levels/Levels.json) and the start-up check of everything the
// level set-up reads: the settings, every theme and enemy file, and the rules across them (a theme
// config for every theme of the loop, a boss for every theme, ordinary enemies, names).
#include <string>
#include <vector>

#include "model/ThemeType.h"
#include "scene/ContentChecker.h"

namespace vendaloo {

inline constexpr const char* kLevelsFile = "levels/Levels.json";
// The progress panel shows one cell a level of a loop; the last one is the boss.
inline constexpr int kProgressCells = 5;

struct LevelSettings {
  int loopCount = kProgressCells;
  std::vector<ThemeType> themeOrder;
  std::string namesFile;
};

LevelSettings ReadLevelSettings(const ContentNode& root);
// The settings and the rules across the level files.
void CheckLevelContent(const ContentNode& root);
// Registers the settings, theme and enemy files with the start-up check.
void RegisterLevelContent();
// The settings, read once a run.
const LevelSettings& LevelSettingsOfRun();

}  // namespace vendaloo
