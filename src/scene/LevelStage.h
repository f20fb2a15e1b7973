#pragma once
// The level's set-up in the Drawing state: the loaders that choose the theme and the enemy come
// first, before the player's fighter is made; the preview and the loop progress come after the
// details systems.
#include "scene/SceneParts.h"

namespace vendaloo {

// Adds the loaders as the first systems of the Drawing state.
void BuildLevelLoaders(const StatesParts& states);
// Adds the level's widgets to the drawing screen and the systems that show them.
void BuildLevelViews(const SceneParts& scene);

}  // namespace vendaloo
