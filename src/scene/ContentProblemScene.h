#pragma once
// What the window shows instead of the game when a content file is broken: one panel with the
// file, the entry and what is wrong, until the player closes the window.
#include "scene/ContentChecker.h"

namespace vendaloo {

constexpr int kContentProblemSceneIndex = 1;

// Registers the panel scene for this problem; the caller loads kContentProblemSceneIndex.
void RegisterContentProblemScene(const ContentProblem& problem);

}  // namespace vendaloo
