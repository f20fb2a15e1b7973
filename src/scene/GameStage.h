#pragma once
// The fight stage of the scene: the Game and Result states' systems in their order, with their
// scene values, the fragment template and the fight's rig and screens.
#include "scene/SceneParts.h"

namespace vendaloo {

// Builds on the states, the screens and the main camera, after the drawing stage.
void BuildGameStage(const SceneParts& scene);

}  // namespace vendaloo
