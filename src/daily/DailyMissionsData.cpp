/*
 * Holds the operations on the stored mission set: adding a mission, finding one by type, summing
 * up progress, and checking a loaded set. The lookups return pointers into currentMissions, so
 * adding or clearing missions can leave an earlier pointer dangling. Lookup by type suits a set
 * whose types are distinct, which is one of the rules Misfit checks.
 */
#include "daily/DailyMissionsData.h"

#include <algorithm>
#include <set>

#include "framework/utilities/FramerokExtensions.h"

namespace vendaloo {

void DailyMissionsData::AddNewMission(tovarn::EDailyMissionType type, const std::string& title, int currentCount,
                                      int neededCount, int rewardCount) {
  // The values follow the field order of MissionData, where the reward comes before the two
  // counts, unlike the parameter order.
  currentMissions.push_back({type, title, rewardCount, currentCount, neededCount, false, false});
}

MissionData* DailyMissionsData::Find(tovarn::EDailyMissionType type) {
  for (MissionData& mission : currentMissions)
    if (mission.type == type) return &mission;
  return nullptr;
}

MissionData* DailyMissionsData::FindOpen(tovarn::EDailyMissionType type) {
  for (MissionData& mission : currentMissions)
    if (mission.type == type && !mission.isCompleted) return &mission;
  return nullptr;
}

bool DailyMissionsData::AllCompleted() const {
  // An empty set also counts as all completed.
  return std::all_of(currentMissions.begin(), currentMissions.end(),
                     [](const MissionData& m) { return m.isCompleted; });
}

int DailyMissionsData::CompletedCount() const {
  return static_cast<int>(std::count_if(currentMissions.begin(), currentMissions.end(),
                                        [](const MissionData& m) { return m.isCompleted; }));
}

bool DailyMissionsData::HasClaimable() const {
  return std::any_of(currentMissions.begin(), currentMissions.end(),
                     [](const MissionData& m) { return m.isCompleted && !m.isClaimed; });
}

std::string DailyMissionsData::Misfit(int rows) const {
  if (static_cast<int>(currentMissions.size()) != rows)
    return std::to_string(currentMissions.size()) + " missions for " + std::to_string(rows) + " rows";
  std::set<tovarn::EDailyMissionType> types;
  for (size_t i = 0; i < currentMissions.size(); ++i) {
    const MissionData& m = currentMissions[i];
    const std::string which = "mission " + std::to_string(i) + ": ";
    tovarn::EDailyMissionType known{};
    // Turning the type into its name and back accepts just the values that have a name the parser
    // knows.
    if (!tovarn::FramerokExtensions::TryParse(tovarn::FramerokExtensions::GetName(m.type), known))
      return which + "an unknown type";
    if (!types.insert(m.type).second) return which + "a second mission of its type";
    if (m.missionNeededCount == 0 || m.missionNeededCount < -1) return which + "a needed count of 0 or below -1";
    // A needed count of 5 allows 0 to 5, while -1 allows only 0, because such a mission completes
    // without counting.
    const int top = m.missionNeededCount == -1 ? 0 : m.missionNeededCount;
    if (m.missionCurrentCount < 0 || m.missionCurrentCount > top) return which + "a count outside its range";
    if (m.rewardCount < 0) return which + "a negative reward";
    if (m.isClaimed && !m.isCompleted) return which + "claimed before it was completed";
  }
  return {};
}

}  // namespace vendaloo
