#pragma once
// GameUIScreen: the screen of the fight.
#include "framework/screens/OverlayScreen.h"

namespace tovarn {

class GameUIScreen : public OverlayScreen {};

}  // namespace tovarn
