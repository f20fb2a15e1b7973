/*
 * Pays out the coins held in the player's reward record and then moves the panel chain on.
 * Activate shows the amount with the button hidden, and ShowClaimLater reveals the button after
 * its delay. The press reaches GetReward, which empties the record, starts the coin burst and runs
 * the grant, then leaves MoveOnLater to activate the next panel. Both delays run on RoutineHost
 * rather than on the panel.
 */
#include "rewards/ClaimRewardCompositePanel.h"

#include <memory>
#include <string>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/RoutineHost.h"
#include "model/CoinsSpawner.h"
#include "model/RewardCreator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace vendaloo {

namespace {

platform::Routine ShowClaimLater(platform::Ref<platform::Button> button) {
  co_await platform::WaitMilliseconds(ClaimRewardCompositePanel::kClaimButtonDelayMs);
  platform::SetShown(button, true);
}

platform::Routine MoveOnLater(platform::Ref<CompositePanel> panel) {
  co_await platform::WaitMilliseconds(ClaimRewardCompositePanel::kMoveOnDelayMs);
  // The panel may be destroyed during the wait, so the Ref is tested again before the chain is
  // reached through it.
  if (panel) panel->getTopParent().ActivateNext();
}

}  // namespace

void ClaimRewardCompositePanel::Awake() {
  if (ClaimBtn) ClaimBtn->onClick.AddListener(*this, [this] { GetReward(); });
}

void ClaimRewardCompositePanel::Activate() {
  CompositePanel::Activate();
  platform::SetShown(ClaimBtn, false);
  // Without a player record the panel shows "+0".
  SetReward(_playerData ? _playerData->rewardInfo.Money : 0, nullptr);
}

void ClaimRewardCompositePanel::SetReward(int money, std::function<void()> onMoneyAdded) {
  if (amountText) amountText->text = "+" + std::to_string(money);
  if (onMoneyAdded) onMoneyAdded();
  tovarn::RoutineHost::Run(ShowClaimLater(ClaimBtn));
}

void ClaimRewardCompositePanel::GetReward() {
  // A second press while the coins fly pays nothing more and moves the chain on once.
  if (claimed_) return;
  claimed_ = true;
  if (!_playerData || !_game || !dailyMissionsDB || !charSkinDB) {
    // The coins stay banked for the next claim.
    platform::Log::Error("The claim panel lacks its records or catalogues; nothing is paid");
  } else {
    // The amount is copied out before the record is emptied: with 100 coins waiting, amount is 100
    // and the record 0 when the grant runs. Emptying it after the grant would let the save hold
    // the coins twice, in the balance and in the record.
    const int amount = _playerData->rewardInfo.Money;
    _playerData->rewardInfo.Money = 0;
    CoinsSpawner::SpawnToMoneyHolder(*_game, amountText ? &amountText->transform() : &transform());
    auto reward = std::make_shared<tovarn::MissionReward>();
    reward->Ammount = amount;
    std::shared_ptr<tovarn::MissionReward> coins;
    const RewardCreator::RewardCallback grant = RewardCreator::GetRewardCallback(
        reward, *charSkinDB, *dailyMissionsDB, tovarn::ERewardType::Currency, coins, amount);
    // The grant credits and saves at once, so the emptied record is saved with the new balance.
    if (grant) grant(this, {reward->DeepCopy()});
  }
  // Reached with or without a payment, so missing records do not hold up the chain.
  platform::SetShown(ClaimBtn, false);
  tovarn::RoutineHost::Run(MoveOnLater(platform::Ref<CompositePanel>(this)));
}

}  // namespace vendaloo
