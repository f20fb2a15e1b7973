#pragma once
// The level themes, read once a run from assets/themes/*.json in file-name order: each becomes
// a ThemeConfig in the resource folder kThemesFolder and an environment template (the ground
// collider the fight stands on and props without colliders behind the fight plane).
#include <string>

#include "scene/ContentChecker.h"

namespace vendaloo {

inline constexpr const char* kThemesFolder = "Themes";

// The fog may hide at most this much of the graph paper the player draws on, which lies up to
// kPaperDistance in front of the camera.
inline constexpr float kMaxFogDensity = 0.025f;
inline constexpr float kPaperDistance = 13.0f;
inline constexpr float kMaxPaperFog = 0.1f;

// How much of a colour exponential squared fog replaces at a distance.
float FogAmount(float density, float distance);

// Registers every theme's environment template, with every build; the files are read (after the
// start-up check has passed them) and their configs added to the resources on the first call.
void RegisterThemes();
// One theme file, registered under kThemesFolder after those already there.
void RegisterTheme(const std::string& fileName, const ContentNode& root);

// The start-up check of every theme file, and of one theme's content.
void RegisterThemeContent();
void CheckThemeContent(const ContentNode& root);

}  // namespace vendaloo
