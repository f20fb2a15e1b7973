/*
 * Hooks the restart to the overlay's trigger and keeps the money display in step with the player's
 * currency event.
 */
#include "framework/screens/UIElementSystem.h"

#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"

namespace tovarn {

void UIElementSystem::OnInit() {
  if (auto* overlay = screen->CommonCanvasComponent(); overlay && overlay->restartTrigger)
    overlay->restartTrigger->AddListener(platform::EventTriggerType::PointerClick,
                                         [](platform::PointerEventData&) { Bootstrap::GameRestart(0); });
  // Must come before the Invoke below, or the stored amount would miss this screen until the next
  // change.
  player->Currencies.OnMoneyChange.Add(*this, [this](int count) { ChangeMoney(count); });
  // Shows the stored money at once.
  player->Currencies.OnMoneyChange.Invoke(player->Currencies.Money());
}

void UIElementSystem::ChangeMoney(int count) { screen->SetMoney(count); }

}  // namespace tovarn
