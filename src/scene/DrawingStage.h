#pragma once
// The drawing stage of the scene: the drawing screen's widgets, the drawing plane, the stroke
// marker with its trail, the player's spawn point and camera framing, the templates of the
// character and the zone markers, the shop's part, and the drawing state's systems in their order.
#include "scene/SceneParts.h"

namespace vendaloo {

// Builds on the drawing screen, the Drawing state and the main camera that the screens, states
// and installers builders made.
DrawingStageParts BuildDrawingStage(const SceneParts& scene);

}  // namespace vendaloo
