#pragma once
// WebProbe: what the page's own scripts (the browser test, the benchmark) read of the game, as
// JSON from vendaloo_probe(): the game state, the frame count and where on the canvas a player
// would touch next (CSS pixels, origin top left).

namespace vendaloo {

// Once a frame.
void CountFrame();

}  // namespace vendaloo
