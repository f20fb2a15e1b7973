/*
 * Describes the stored player record as a tree of plain structs, read and written through their
 * Fields templates. Each Fields here passes its members under their stored names and nested
 * records do the same, so one visit to PlayerData reaches the whole tree. PlayerDataInstaller
 * fills one instance at scene start, and its save handler writes that same instance, so a change
 * made in place reaches the next save.
 */
#pragma once
// PlayerData: the player's stored progress and settings, kept under "saveKey".
#include <array>
#include <string>
#include <vector>

#include "framework/records/Currencies.h"
#include "framework/records/RewardInfo.h"
#include "framework/records/UpgradeData.h"
#include "platform/Object.h"

namespace tovarn {

struct CheatsData {
  bool HasOpenCheats = false;
  bool InkInfinite = false;
  bool SkinsUnlocked = false;
  bool GreenScreenMode = false;

  template <class V>
  void Fields(V& v) {
    v("HasOpenCheats", HasOpenCheats);
    v("InkInfinite", InkInfinite);
    v("SkinsUnlocked", SkinsUnlocked);
    v("GreenScreenMode", GreenScreenMode);
  }
};

struct ActiveMission {
  std::string Description;
  std::string missionKey;
  int currentCnt = 0;
  int DesiredCnt = 0;

  template <class V>
  void Fields(V& v) {
    v("Description", Description);
    v("missionKey", missionKey);
    v("currentCnt", currentCnt);
    v("DesiredCnt", DesiredCnt);
  }
};

// Stored with its defaults only; nothing in the game reads or writes it.
struct DailyInfo {
  std::string lastDailyMissionsUpdateDateTimeString;
  std::string firstDayForDailyRewardDateTimeString;
  std::vector<int> finishedMissionsTypesCount;
  std::vector<std::string> finishedMissionsTypesNames;
  std::vector<ActiveMission> CurrentMissions;

  template <class V>
  void Fields(V& v) {
    v("lastDailyMissionsUpdateDateTimeString", lastDailyMissionsUpdateDateTimeString);
    v("firstDayForDailyRewardDateTimeString", firstDayForDailyRewardDateTimeString);
    v("finishedMissionsTypesCount", finishedMissionsTypesCount);
    v("finishedMissionsTypesNames", finishedMissionsTypesNames);
    v("CurrentMissions", CurrentMissions);
  }
};

// Changing this text hides existing saves: loading finds no such key and the new record keeps its
// defaults.
inline constexpr const char* kPlayerDataKey = "saveKey";

class PlayerData : public platform::Object {
 public:
  // With no stored text these initial values stand, so all three switches are false after such a
  // load.
  bool VibrationIsOn = false;
  bool SoundIsOn = false;
  bool MusicIsOn = false;
  bool rateUsIsShown = false;
  int currentLevelIndex = 0;
  int completedLevelCount = 0;
  int completedBossCount = 0;
  int levelCount = 0;
  std::array<std::string, 2> Equipment;  // equipped item key per equipment slot
  std::string RefusedRewardKey;
  std::vector<std::string> Inventory;
  std::vector<std::string> UnlockedItems;
  std::vector<UpgradeData> UpgradeDatas;
  tovarn::Currencies Currencies;
  tovarn::DailyInfo DailyInfo;
  // A negative KeysCount or SkinProgress read from storage becomes 0 before the record is queued
  // for injection.
  RewardInfo rewardInfo;
  RewardInfo LevelRewardInfo;
  tovarn::CheatsData CheatsData;

  // The strings are the stored keys. If one is renamed, older saves no longer match it and that
  // member keeps its default; a member left out here is not saved.
  template <class V>
  void Fields(V& v) {
    v("VibrationIsOn", VibrationIsOn);
    v("SoundIsOn", SoundIsOn);
    v("MusicIsOn", MusicIsOn);
    v("rateUsIsShown", rateUsIsShown);
    v("currentLevelIndex", currentLevelIndex);
    v("completedLevelCount", completedLevelCount);
    v("completedBossCount", completedBossCount);
    v("levelCount", levelCount);
    v("Equipment", Equipment);
    v("RefusedRewardKey", RefusedRewardKey);
    v("Inventory", Inventory);
    v("UnlockedItems", UnlockedItems);
    v("UpgradeDatas", UpgradeDatas);
    v("Currencies", Currencies);
    v("DailyInfo", DailyInfo);
    v("rewardInfo", rewardInfo);
    v("LevelRewardInfo", LevelRewardInfo);
    v("CheatsData", CheatsData);
  }
};

}  // namespace tovarn
