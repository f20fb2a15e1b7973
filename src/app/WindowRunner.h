#pragma once
#include "app/CommandLine.h"

namespace vendaloo {

// Opens the window, runs the game (or the demo) on real frame time until the window closes or
// --frames is reached, and writes --screenshot at the end; returns the exit code.
int RunWindow(const CommandLine& options);

}  // namespace vendaloo
