#include "framework/records/PlayerDataInstaller.h"

#include <sstream>

#include "framework/records/SaveExtension.h"
#include "framework/states/Bootstrap.h"
#include "platform/Log.h"

namespace tovarn {

namespace {

// Counts that only ever grow from 0; a stored negative one is read as none.
template <class T>
void NotBelowZero(T& value, const char* field) {
  if (value >= 0) return;
  std::ostringstream text;
  text << kPlayerDataKey << ": " << field << " was " << value << ", read as 0";
  platform::Log::Warning(text.str());
  value = 0;
}

}  // namespace

void RepairStoredRewards(PlayerData& player) {
  NotBelowZero(player.rewardInfo.KeysCount, "rewardInfo.KeysCount");
  NotBelowZero(player.LevelRewardInfo.KeysCount, "LevelRewardInfo.KeysCount");
  NotBelowZero(player.rewardInfo.SkinProgress, "rewardInfo.SkinProgress");
}

void PlayerDataInstaller::Start() {
  record_ = std::make_shared<PlayerData>();
  SaveExtension::Override(kPlayerDataKey, *record_);
  RepairStoredRewards(*record_);
  Bootstrap::itemsToInject.push_back(record_);
  // The record, not this component, is what a save writes; it lives as long as the handler.
  Bootstrap::OnSaveEvent.Add([record = record_] { SaveExtension::Save(*record, kPlayerDataKey); });
}

void PlayerDataInstaller::Save() { SaveExtension::Save(*record_, kPlayerDataKey); }

}  // namespace tovarn
