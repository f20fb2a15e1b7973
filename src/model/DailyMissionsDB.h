#pragma once
// DailyMissionsDB: the catalogue of mission reward templates, a data asset.
#include <string>

#include "framework/utilities/Database.h"
#include "model/DailyMission.h"

namespace vendaloo {

class DailyMissionsDB : public tovarn::Database<DailyMission> {
 public:
  // The first mission of that key, copied into `dailyMission`; false and unchanged when none.
  bool TryGetElementByKey(const std::string& missionKey, DailyMission& dailyMission) const {
    for (const DailyMission& mission : elementsList)
      if (mission.key == missionKey) {
        dailyMission = mission;
        return true;
      }
    return false;
  }
  // The first mission whose reward is of `type`, or none.
  const DailyMission* FirstWithReward(tovarn::ERewardType type) const {
    for (const DailyMission& mission : elementsList)
      if (mission.missionReward.eRewardType == type) return &mission;
    return nullptr;
  }
};

}  // namespace vendaloo
