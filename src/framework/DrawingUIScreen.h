#pragma once
// DrawingUIScreen: the screen of the drawing and details stage.
#include "framework/OverlayScreen.h"

namespace tovarn {

class DrawingUIScreen : public OverlayScreen {};

}  // namespace tovarn
