#pragma once
// RateUsUIScreen: the screen of the rate-us window.
#include "framework/screens/UIScreen.h"

namespace tovarn {

class RateUsUIScreen : public UIScreen {};

}  // namespace tovarn
