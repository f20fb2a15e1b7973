#pragma once
// DailyMission: a reward template of the mission catalogue. Reward creation reads the templates'
// coin pictures; the daily missions read their goals.
#include <string>

#include "framework/events/GameSignals.h"
#include "framework/records/RewardInfo.h"

namespace vendaloo {

struct DailyMission {
  std::string key;
  int DesiredCnt = 0;
  tovarn::EDailyMissionType eDailtyMissionType = tovarn::EDailyMissionType::CompleteLevels;
  tovarn::MissionReward missionReward;
  std::string Description;

  // A reward without its fill picture still has to be made from a catalogue.
  bool NeedToBeUpdated() const { return !missionReward.SpriteFill; }
};

}  // namespace vendaloo
