#pragma once
#include "app/CommandLine.h"

namespace vendaloo {

// The web build's game: opens the page's canvas, reads the saved game back from IndexedDB and
// hands the frame loop to the browser (one frame a display refresh). Returns at once.
int RunWeb(const CommandLine& options);

}  // namespace vendaloo
