#pragma once
// The interface of the scene: the screens of the states, the shared overlay over them and the
// screen registry.
#include "scene/SceneParts.h"

namespace vendaloo {

// Creates the canvases, screens, overlay, event system and UIManager; the UIManager comes
// last so it finds every screen when it registers them.
ScreensParts BuildScreens();

}  // namespace vendaloo
