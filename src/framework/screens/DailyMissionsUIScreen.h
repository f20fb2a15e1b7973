#pragma once
// DailyMissionsUIScreen: the screen of the daily missions.
#include "framework/screens/OverlayScreen.h"

namespace tovarn {

class DailyMissionsUIScreen : public OverlayScreen {};

}  // namespace tovarn
