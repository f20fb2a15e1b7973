#pragma once
// RewardCreator: turns a reward template into a concrete reward (coins, or one skin of a shop
// catalogue), fills in its pictures and hands back the callback that grants it. Granting goes
// through GrantCurrencySignal and GrantItemSignal; a won skin is also worn at once. Holds no state.
//
//   std::shared_ptr<tovarn::MissionReward> reward;
//   auto grant = RewardCreator::GetRewardCallback(std::make_shared<tovarn::MissionReward>(), catalogue,
//                                                 missions, tovarn::ERewardType::Currency, reward, 250);
//   grant(nullptr, {});
#include <memory>

#include "framework/records/RewardInfo.h"

namespace vendaloo {

class DailyMissionsDB;
class ShopItemDB;

class RewardCreator {
 public:
  using RewardCallback = decltype(tovarn::RewardInfo::SkinRewardCallback)::Handler;

  // `missionReward` is the template and may be changed in place; `missionRewardChanged` receives
  // the final record, which the callback reads when invoked (a caller may still change its
  // Ammount). Empty when the final reward has neither type. A mission list without a coin reward
  // is a broken configuration and throws.
  static RewardCallback GetRewardCallback(std::shared_ptr<tovarn::MissionReward> missionReward,
                                          const ShopItemDB& shopItemDBs, const DailyMissionsDB& dailyMissionsDB,
                                          tovarn::ERewardType eRewardType,
                                          std::shared_ptr<tovarn::MissionReward>& missionRewardChanged, int ammount);
};

}  // namespace vendaloo
