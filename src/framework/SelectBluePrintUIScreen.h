#pragma once
// SelectBluePrintUIScreen: the screen of the blueprint choice.
#include "framework/UIScreen.h"

namespace tovarn {

class SelectBluePrintUIScreen : public UIScreen {};

}  // namespace tovarn
