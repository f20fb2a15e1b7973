#pragma once
// SelectBluePrintUIScreen: the screen of the blueprint choice.
#include "framework/screens/UIScreen.h"

namespace tovarn {

class SelectBluePrintUIScreen : public UIScreen {};

}  // namespace tovarn
