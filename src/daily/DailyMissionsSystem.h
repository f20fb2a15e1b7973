#pragma once
// DailyMissionsSystem: once the player has won more than checkMissionsLevel levels, three daily
// missions of distinct types, each paying coins when claimed, and a main prize (an epic ball
// skin) once all three are completed. A set lasts hoursMissionsDelay hours from its draw; a
// rewarded video skips one mission or redraws the set. Stored under "dailyMissionsKey".
#include <memory>
#include <string>
#include <vector>

#include "daily/DailyMissionConfig.h"
#include "daily/DailyMissionsData.h"
#include "framework/screens/DailyMissionsUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "platform/Ref.h"

namespace platform {
class Material;
class Prefab;
}  // namespace platform

namespace tovarn {
class DrawingUIScreen;
}

namespace vendaloo {

class MissionUIObject;
class MainMissionUIObject;

class DailyMissionsSystem : public tovarn::GameSystemWithScreen<tovarn::DailyMissionsUIScreen>,
                            public tovarn::IIniting,
                            public tovarn::IUpdating {
 public:
  // Scene data.
  const platform::Prefab* mainMissionPrefab = nullptr;
  const platform::Prefab* missionPrefab = nullptr;
  std::shared_ptr<DailyMissionConfig> missionConfig;
  int checkMissionsLevel = 5;
  int maxMissionsCount = 3;
  int rewardCurrencyCount = 250;
  int hoursMissionsDelay = 24;
  std::shared_ptr<platform::Material> shiningMat;

  void OnInit() override;
  void OnUpdate() override;

  void MissionsProgressCheck(tovarn::EDailyMissionType type);
  void ClaimMission(tovarn::EDailyMissionType type);
  void SkipMission(tovarn::EDailyMissionType type);
  void ResetMissions(bool needRewardVideo);
  void ClosePanel();
  void OpenPanel();

  const DailyMissionsData& Data() const { return _dailyMissionsData; }
  const std::vector<platform::Ref<MissionUIObject>>& MissionRows() const { return _missionsObjects; }
  MainMissionUIObject* MainRow() const { return _mainMissionObject.Get(); }
  bool IsTimerActive() const { return _isTimerActive; }

 private:
  void Load();
  void LoadOldMissions();
  void LoadNewMissions();
  void CreateRows();
  void ShowMainRow();
  void CheckNotClaimedMissions();
  void GrantMainPrize();
  void FlyCoins(tovarn::EDailyMissionType type);
  void Countdown();
  void SaveData();
  tovarn::DrawingUIScreen* DrawingScreen() const;
  void ShowRestartButton(bool shown) const;

  bool _isTimerActive = false;
  std::vector<platform::Ref<MissionUIObject>> _missionsObjects;
  platform::Ref<MainMissionUIObject> _mainMissionObject;
  DailyMissionsData _dailyMissionsData;
  std::string _dailyMissionsKey = kDailyMissionsKey;
  int setNumber_ = 0;  // counts the sets drawn in this load, so a late video answer finds its own set
};

}  // namespace vendaloo
