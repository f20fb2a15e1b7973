#pragma once
#include "app/CommandLine.h"

namespace vendaloo {

// Builds the game scene and ticks it at a fixed 1/50 s per frame; returns the exit code.
int RunHeadless(const CommandLine& options);

}  // namespace vendaloo
