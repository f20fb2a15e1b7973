#pragma once
// The daily missions' content, read from assets/daily/Missions.json: the mission pool, the
// prize catalogue and the feature's numbers.
#include <memory>
#include <string>
#include <vector>

#include "daily/DailyMissionConfig.h"
#include "scene/ContentChecker.h"

namespace vendaloo {

struct DailyMissionsFile {
  struct Entry {
    std::string type;  // a name of EDailyMissionType
    std::string title;
    int missionNeededCount = 1;

    template <class V>
    void Fields(V& v) {
      v("type", type);
      v("title", title);
      v("missionNeededCount", missionNeededCount);
    }
  };
  std::vector<Entry> missions;
  std::string shopBallSkinsDb = "ballsE";  // the dbKey of a shop catalogue
  int checkMissionsLevel = 5;
  int maxMissionsCount = 3;
  int rewardCurrencyCount = 250;
  int hoursMissionsDelay = 24;

  template <class V>
  void Fields(V& v) {
    v("missions", missions);
    v("shopBallSkinsDb", shopBallSkinsDb);
    v("checkMissionsLevel", checkMissionsLevel);
    v("maxMissionsCount", maxMissionsCount);
    v("rewardCurrencyCount", rewardCurrencyCount);
    v("hoursMissionsDelay", hoursMissionsDelay);
  }
};

inline constexpr const char* kDailyMissionsFile = "daily/Missions.json";

// The file as the start-up check passed it (read once per run) and the config built from it.
const DailyMissionsFile& DailyMissionsFileAsset();
std::shared_ptr<DailyMissionConfig> DailyMissionConfigAsset();
// The check: known types, counts of -1 or above 0, at least maxMissionsCount distinct types, a
// known catalogue, positive numbers.
void CheckDailyMissions(const ContentNode& root);
void RegisterDailyMissionsContent();

}  // namespace vendaloo
