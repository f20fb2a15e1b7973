#pragma once
// DailyMissionsData: the stored mission set, its prize and its end, under "dailyMissionsKey".
#include <string>
#include <vector>

#include "daily/MissionData.h"

namespace vendaloo {

inline constexpr const char* kDailyMissionsKey = "dailyMissionsKey";

struct DailyMissionsData {
  std::vector<MissionData> currentMissions;  // in slot order
  std::string mainMissionKey;                // the epic ball skin of the prize; empty when none is left
  std::string endTime;                       // "MM/dd/yyyy HH:mm:ss", local time
  bool isMissionsUnlocked = false;

  void AddNewMission(tovarn::EDailyMissionType type, const std::string& title, int currentCount, int neededCount,
                     int rewardCount);
  // The first mission of that type, or none.
  MissionData* Find(tovarn::EDailyMissionType type);
  // The first one of that type not completed yet, or none.
  MissionData* FindOpen(tovarn::EDailyMissionType type);
  bool AllCompleted() const;
  int CompletedCount() const;
  bool HasClaimable() const;
  // Empty when the stored set can be shown in `rows` rows; else what is wrong with it.
  std::string Misfit(int rows) const;

  template <class V>
  void Fields(V& v) {
    v("currentMissions", currentMissions);
    v("mainMissionKey", mainMissionKey);
    v("endTime", endTime);
    v("isMissionsUnlocked", isMissionsUnlocked);
  }
};

}  // namespace vendaloo
