#pragma once
// What every runner does before the first frame and after the last one.
#include <optional>

#include "app/CommandLine.h"
#include "platform/Engine.h"
#include "scene/ContentChecker.h"

namespace vendaloo {

// Checks the content files, then loads the game scene. A broken file loads nothing (so nothing is
// saved) and is returned; the window build shows it on a panel instead.
std::optional<ContentProblem> StartGame(platform::Engine& engine, const CommandLine& options);
void ReportContentProblem(const ContentProblem& problem);
void ReportOnExit();

// The exit code of a run stopped by broken content: an error, as every other (2 is kept for bad
// flags, 3 for fights left undecided).
constexpr int kContentProblemExitCode = 1;

}  // namespace vendaloo
