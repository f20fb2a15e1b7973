#pragma once
// InitPlayerRewardSystem: at every scene load, chooses the skin the player's skin progress works
// towards (the stored one while the player still lacks it, else a new draw; coins when no skin
// is left) and rebuilds the callback that grants it. Runs after the shop has filled the
// inventory, whose reservations it writes.
#include "framework/states/GameSystem.h"

namespace vendaloo {

class DailyMissionsDB;
class ShopItemDB;

class InitPlayerRewardSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene data.
  const ShopItemDB* charSkinsDB = nullptr;
  const ShopItemDB* ballSkinsDB = nullptr;  // the skin reward is drawn from this one
  const DailyMissionsDB* dailyMissionsDB = nullptr;

  void OnInit() override;
  void InitPlayerReward();
};

}  // namespace vendaloo
