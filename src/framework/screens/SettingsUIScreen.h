#pragma once
// SettingsUIScreen: the screen of the settings window.
#include "framework/screens/UIScreen.h"

namespace tovarn {

class SettingsUIScreen : public UIScreen {};

}  // namespace tovarn
