#pragma once
// MissionData: one mission of the stored set.
#include <string>

#include "framework/events/GameSignals.h"

namespace vendaloo {

struct MissionData {
  tovarn::EDailyMissionType type = tovarn::EDailyMissionType::CompleteLevels;
  std::string title;
  int rewardCount = 0;  // coins
  int missionCurrentCount = 0;
  int missionNeededCount = 0;  // -1: no count, the first signal completes it
  bool isCompleted = false;
  bool isClaimed = false;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("title", title);
    v("rewardCount", rewardCount);
    v("missionCurrentCount", missionCurrentCount);
    v("missionNeededCount", missionNeededCount);
    v("isCompleted", isCompleted);
    v("isClaimed", isClaimed);
  }
};

}  // namespace vendaloo
