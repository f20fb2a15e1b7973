/*
 * Pays coins when an extra enemy character explodes. OnInit subscribes to the effect event;
 * CheckSpawnMoney filters those events down to one per character, and SpawnMoney sends the flying
 * coins and makes the grant through RewardCreator. The money counter is driven by animator
 * triggers, "Show" at once and "Return" after a delay.
 */
#include "rewards/SpawnMoneySystem.h"

#include <memory>

#include "framework/records/GameData.h"
#include "framework/states/RoutineHost.h"
#include "model/CharacterComponent.h"
#include "model/CoinsSpawner.h"
#include "model/RewardCreator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/animation/Animator.h"

namespace vendaloo {

namespace {

// Runs on RoutineHost, not on the system, so the animator may be destroyed during the wait; hence
// the Ref and the check. The trigger is kept as a bare pointer across the wait and must outlive
// it, as the string literals passed here do.
platform::Routine TriggerLater(platform::Ref<platform::Animator> animator, float seconds, const char* trigger) {
  co_await platform::WaitSeconds(seconds);
  if (animator) animator->SetTrigger(trigger);
}

platform::Animator* MoneyAnimator(tovarn::GameUIScreen& screen) {
  tovarn::CommonCanvasComponent* overlay = screen.CommonCanvasComponent();
  return overlay ? overlay->MoneyAnimator() : nullptr;
}

}  // namespace

void SpawnMoneySystem::OnInit() {
  // Starts each OnInit with no character marked as paid.
  paidCharacters_.clear();
  tovarn::EventManager::Instance()->OnSpawnVFX.Add(
      *this, [this](platform::Transform* parent, tovarn::EVFXType type, bool connect) {
        CheckSpawnMoney(parent, type, connect);
      });
  if (platform::Animator* animator = MoneyAnimator(*screen))
    tovarn::RoutineHost::Run(TriggerLater(animator, switchOffMoneyCounterAtStartTime, "Return"));
}

void SpawnMoneySystem::CheckSpawnMoney(platform::Transform* spawnParent, tovarn::EVFXType vfxType, bool) {
  if (vfxType != tovarn::EVFXType::Explosion || !spawnParent) return;
  auto* character = spawnParent->GetComponent<CharacterComponent>();
  // Indices 0 and 1 pay nothing; index 2 is the first that does.
  if (!character || character->PlaneIndex() <= 1) return;
  // One character's crunch raises many explosions, even in one physics step.
  if (!paidCharacters_.insert(character->lifetime().get()).second) return;
  // The character is already marked as paid by now, so an explosion raised during the payment
  // cannot pay it again.
  SpawnMoney();
  if (platform::Animator* animator = MoneyAnimator(*screen)) {
    animator->SetTrigger("Show");
    tovarn::RoutineHost::Run(TriggerLater(animator, switchOffMoneyCounterTime, "Return"));
  }
}

void SpawnMoneySystem::SpawnMoney() {
  platform::Transform* counter = game->MoneyHolder.Get();
  // The coins start from the counter's grandparent if it has one, otherwise from the counter
  // itself. Without a counter the start is null and the target is the world origin.
  platform::Transform* from =
      counter && counter->parent() && counter->parent()->parent() ? counter->parent()->parent() : counter;
  CoinsSpawner::EezySpawnCoins(coinPrefab, from, counter ? counter->position() : glm::vec3(0));
  if (!charSkinsDB || !dailyMissionsDB) {
    platform::Log::Error("SpawnMoneySystem needs its charSkinsDB and dailyMissionsDB; no coins are paid");
    return;
  }
  // Stays empty: it only fills the callback factory's parameter, while the amount travels in the
  // reward and in the last argument.
  std::shared_ptr<tovarn::MissionReward> coins;
  auto reward = std::make_shared<tovarn::MissionReward>();
  reward->Ammount = coinsToSpawn;
  const RewardCreator::RewardCallback grant = RewardCreator::GetRewardCallback(
      reward, *charSkinsDB, *dailyMissionsDB, tovarn::ERewardType::Currency, coins, coinsToSpawn);
  if (grant) grant(this, {});
}

}  // namespace vendaloo
