#pragma once
// RateUsUIScreen: the screen of the rate-us window.
#include "framework/UIScreen.h"

namespace tovarn {

class RateUsUIScreen : public UIScreen {};

}  // namespace tovarn
