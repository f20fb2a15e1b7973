#pragma once
// CheatsUIScreen: the screen of the hidden cheats panel.
#include "framework/screens/UIScreen.h"

namespace tovarn {

class CheatsUIScreen : public UIScreen {};

}  // namespace tovarn
