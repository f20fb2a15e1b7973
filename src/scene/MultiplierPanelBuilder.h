#pragma once
// The multiplier panel of the win chain: the dial with its sectors drawn on it, the swinging
// arrow, the amount, the bouncing video button, "No thanks" and the collect button.
#include "platform/Transform.h"

namespace vendaloo {

class DailyMissionsDB;
class IncreaseRewardCompositeUI;
class ShopItemDB;

// A child panel of `chainRoot`, tuned from assets/rewards/Multiplier.json.
IncreaseRewardCompositeUI& BuildMultiplierPanel(platform::Transform& chainRoot, const ShopItemDB& charSkinDB,
                                                const DailyMissionsDB& dailyMissionsDB);

}  // namespace vendaloo
