#pragma once
// DailyRewardUIScreen: the screen of the daily reward.
#include "framework/screens/OverlayScreen.h"

namespace tovarn {

class DailyRewardUIScreen : public OverlayScreen {};

}  // namespace tovarn
