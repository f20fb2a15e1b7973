#pragma once
// The game states of the scene: one setup object per state, its systems as children, in order.
#include "scene/SceneParts.h"

namespace vendaloo {

StatesParts BuildStates();

}  // namespace vendaloo
