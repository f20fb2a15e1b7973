#pragma once
// The drawing stage of the scene: the drawing screen's widgets, the drawing plane, the stroke
// marker with its trail, the player's spawn point and camera framing, the templates of the
// character and the zone markers, the shop's part, and the drawing state's systems in their order.
namespace vendaloo {

// Builds into the scene made by the screens, states and installers builders: it finds the
// drawing screen, the Drawing state and the main camera there.
void BuildDrawingStage();

}  // namespace vendaloo
