#pragma once
// ResultUIScreen: the screen of the match result.
#include "framework/screens/OverlayScreen.h"

namespace tovarn {

class ResultUIScreen : public OverlayScreen {};

}  // namespace tovarn
