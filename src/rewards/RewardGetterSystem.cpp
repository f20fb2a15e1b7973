/*
 * Listens for item and currency grants and applies them to the player. Coins are credited and
 * saved in GrantAsync first; DrawGrant then only plays the counter's climb from the old balance,
 * in steps sized by StepAmount. OnInit must run before a grant is signalled, as it adds both
 * listeners and also places the coin prefab and the counter's transform in the game record.
 */
#include "rewards/RewardGetterSystem.h"

#include <string>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/MoneyCounter.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RoutineHost.h"
#include "model/InventoryManager.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Signals.h"
#include "platform/animation/Animator.h"

namespace vendaloo {

namespace {

// Only the drawing: the coins were credited and saved before it starts. It runs on the
// framework's host, so hiding the panel that granted stops none of it.
platform::Routine DrawGrant(platform::Ref<platform::Animator> animator, platform::Ref<platform::Text> text, int from,
                            int ammount) {
  animator->SetTrigger("Show");
  if (text) tovarn::MoneyCounter::Of(*text).BeginClimb(from);
  for (int step = 0; step < RewardGetterSystem::kCounterSteps; ++step) {
    if (text) tovarn::MoneyCounter::Of(*text).Climb(RewardGetterSystem::StepAmount(ammount, step));
    // The overlay may go away during these waits, so the text is tested at each step and the
    // animator again before its closing trigger.
    co_await platform::WaitMilliseconds(RewardGetterSystem::kStepMs);
  }
  if (text) tovarn::MoneyCounter::Of(*text).EndClimb();
  if (animator) animator->SetTrigger("Return");
}

}  // namespace

void RewardGetterSystem::OnInit() {
  game->CoinPrefab = coinPrefab;
  tovarn::CommonCanvasComponent* overlay = screen->CommonCanvasComponent();
  if (overlay && overlay->moneyAnimator) {
    game->MoneyHolder = platform::Ref<platform::Transform>(overlay->moneyAnimator->transform());
  } else {
    platform::Log::Error("The overlay has no money counter: coins are credited without their burst and count");
  }
  // Registered even when the counter is missing, so that grants still reach the player.
  platform::SignalHub::Get<tovarn::GrantItemSignal>().AddListener(
      *this, [this](const tovarn::GrantItemInfo& info) { TryGrantItem(info); });
  platform::SignalHub::Get<tovarn::GrantCurrencySignal>().AddListener(
      *this, [this](const tovarn::AddCurrencyInfo& info) { TryGrantCurrency(info); });
}

void RewardGetterSystem::TryGrantCurrency(const tovarn::AddCurrencyInfo& info) { GrantAsync(info.ammount); }

void RewardGetterSystem::GrantAsync(int ammount) {
  if (ammount < 0) {
    platform::Log::Error("A grant of " + std::to_string(ammount) + " coins is refused: nothing is paid");
    return;
  }
  if (ammount == 0) return;
  // The old balance is kept because the count on screen starts from it, after the record already
  // holds the new one.
  const int from = player->Currencies.Money();
  // All at once and saved: a reload or a killed process during the count loses nothing.
  player->Currencies.Money(from + ammount);
  tovarn::Bootstrap::SaveGame();
  tovarn::CommonCanvasComponent* overlay = screen->CommonCanvasComponent();
  if (!overlay || !overlay->moneyAnimator) return;
  tovarn::RoutineHost::Run(DrawGrant(overlay->moneyAnimator, overlay->moneyText, from, ammount));
}

void RewardGetterSystem::TryGrantItem(const tovarn::GrantItemInfo& info) {
  InventoryManager& inventory = InventoryManager::GetInstance();
  // An item already owned is left alone, so a repeated grant does not add it again.
  if (!inventory.HasItem(info.ItemName)) inventory.AddItem(info.ItemName);
}

int RewardGetterSystem::StepAmount(int ammount, int step) {
  // The difference of two rounded-down running totals, so the steps add up to exactly the granted
  // amount. For instance, 10 coins over 4 steps would give 2, 3, 2 and 3, where a plain 10 / 4
  // would lose 2 coins. The amount times kCounterSteps has to fit in an int.
  return ammount * (step + 1) / kCounterSteps - ammount * step / kCounterSteps;
}

}  // namespace vendaloo
