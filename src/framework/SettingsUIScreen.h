#pragma once
// SettingsUIScreen: the screen of the settings window.
#include "framework/UIScreen.h"

namespace tovarn {

class SettingsUIScreen : public UIScreen {};

}  // namespace tovarn
