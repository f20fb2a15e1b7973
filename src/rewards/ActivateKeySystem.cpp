/*
 * Looks on each fixed update for a collider of the player-ball layer near the key; the first hit
 * activates the key and raises game->OnKeyActivate. OnInit subscribes this system to that event,
 * so storing the key and refreshing the counter run as its handlers, not as direct calls from
 * Activate. _wasActivated stops a second pick-up.
 */
#include "rewards/ActivateKeySystem.h"

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "rewards/KeyComponent.h"

namespace vendaloo {

namespace {
constexpr const char* kShow = "Show";
}

void ActivateKeySystem::OnInit() {
  UpdateUICounter();
  // This handler raises the count that the next one displays, so keep them in this order.
  game->OnKeyActivate.Add(*this, [this] { AddKeyToInv(); });
  game->OnKeyActivate.Add(*this, [this] { UpdateUICounter(); });
  keyComponent = game->keyComponent;
}

void ActivateKeySystem::SetKey(KeyComponent& key) { keyComponent = key; }

void ActivateKeySystem::OnFixedUpdate() {
  if (_wasActivated || !keyComponent) return;
  const glm::vec3 at = keyComponent->transform().position();
  if (!platform::Physics::OverlapSphere(at, _checkBallRadius, _playerBallLayer).empty()) Activate();
}

void ActivateKeySystem::Activate() {
  if (_wasActivated) return;
  // Set before the event is raised, so a handler that calls Activate again returns at once.
  _wasActivated = true;
  if (keyComponent) keyComponent->Activate();
  game->OnKeyActivate();
}

void ActivateKeySystem::AddKeyToInv() {
  player->LevelRewardInfo.KeysCount += 1;
  // Stored at once: a key taken in a level that is lost or restarted stays taken.
  tovarn::Bootstrap::SaveGame();
}

void ActivateKeySystem::UpdateUICounter() {
  tovarn::CommonCanvasComponent* overlay = screen->CommonCanvasComponent();
  if (!overlay) return;
  // With one key banked and one from this level, held is 2: images 0 and 1 get the active sprite,
  // the others the inactive one.
  const int held = player->rewardInfo.KeysCount + player->LevelRewardInfo.KeysCount;
  const auto& images = overlay->KeysImages();
  for (size_t i = 0; i < images.size(); ++i)
    if (images[i]) images[i]->sprite = static_cast<int>(i) < held ? _activeKey : _deactiveKey;
  platform::Animator* animator = overlay->KeysAnimator();
  // One showing at a time: a key taken while the counter waits to slide in joins that showing.
  if (animator && !animator->GetBool(kShow) && !counterRoutine_.IsRunning())
    counterRoutine_ = StartRoutine(ShowUICounter());
}

platform::Routine ActivateKeySystem::ShowUICounter() {
  co_await platform::WaitSeconds(kCounterDelaySeconds);
  // Kept as a Ref because the animator may be destroyed during the wait below, hence the second
  // test.
  const platform::Ref<platform::Animator> animator(screen->CommonCanvasComponent()->KeysAnimator());
  if (!animator) co_return;
  animator->SetBool(kShow, true);
  co_await platform::WaitSeconds(_timeForShowingCounter);
  if (animator) animator->SetBool(kShow, false);
}

}  // namespace vendaloo
