/*
 * Holds one shared blueprint record and writes it back whole whenever a signal adds or selects a
 * blueprint. The level receives the same pointer through game, so a change made here is visible
 * there at once. Loading comes first because the other methods dereference the record.
 */
#include "drawing/BluePrintDataSystem.h"

#include "framework/events/GameSignals.h"
#include "framework/records/GameData.h"
#include "framework/records/SaveExtension.h"
#include "platform/Log.h"
#include "platform/Signals.h"

namespace vendaloo {

void BluePrintDataSystem::OnInit() {
  LoadBluePrintData();
  // A record that already has the default is left alone. Otherwise this call also selects the
  // default, replacing the stored choice.
  bluePrintData->AddBluePrint(BluePrintData::kDefaultBluePrint);
  // A stored choice that names no unlocked blueprint would leave the fighter without one.
  if (!bluePrintData->IsOpened(bluePrintData->selectedBluePrint)) {
    platform::Log::Warning("Selected blueprint \"" + bluePrintData->selectedBluePrint +
                           "\" is not unlocked; using \"Default\"");
    // This corrects the record in memory; the store receives it with the next Save.
    bluePrintData->selectedBluePrint = BluePrintData::kDefaultBluePrint;
  }
  game->BluePrintData = bluePrintData;
  // The signals outlive the scene; a listener whose system is gone does nothing.
  platform::SignalHub::Get<tovarn::SelectBluePrintSignal>().AddListener(
      *this, [this](const std::string& id) { SelectBluePrint(id); }, 0);
  platform::SignalHub::Get<tovarn::AddBluePrintSignal>().AddListener(
      *this, [this](const std::string& id) { AddNewBluePrint(id); }, 0);
}

void BluePrintDataSystem::LoadBluePrintData() {
  bluePrintData = std::make_shared<BluePrintData>(tovarn::SaveExtension::Load(kBluePrintDataKey, BluePrintData{}));
}

void BluePrintDataSystem::AddNewBluePrint(const std::string& id) {
  bluePrintData->AddBluePrint(id);
  Save();
}

void BluePrintDataSystem::SelectBluePrint(const std::string& id) {
  bluePrintData->SelectBluePrint(id);
  Save();
}

void BluePrintDataSystem::Save() const { tovarn::SaveExtension::Save(*bluePrintData, kBluePrintDataKey); }

}  // namespace vendaloo
