#include "framework/records/PlayerDataInstaller.h"

#include "framework/records/SaveExtension.h"
#include "framework/states/Bootstrap.h"

namespace tovarn {

void PlayerDataInstaller::Start() {
  record_ = std::make_shared<PlayerData>();
  SaveExtension::Override(kPlayerDataKey, *record_);
  Bootstrap::itemsToInject.push_back(record_);
  // The record, not this component, is what a save writes; it lives as long as the handler.
  Bootstrap::OnSaveEvent.Add([record = record_] { SaveExtension::Save(*record, kPlayerDataKey); });
}

void PlayerDataInstaller::Save() { SaveExtension::Save(*record_, kPlayerDataKey); }

}  // namespace tovarn
