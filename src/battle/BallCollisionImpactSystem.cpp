/*
 * Answers each damage signal with a random draw that decides whether to ask for a short vibration,
 * whatever the damage.
 */
#include "battle/BallCollisionImpactSystem.h"

#include "framework/events/GameSignals.h"
#include "model/HapticManager.h"
#include "platform/Random.h"
#include "platform/Signals.h"

namespace vendaloo {

void BallCollisionImpactSystem::OnInit() {
  platform::SignalHub::Get<tovarn::BallReceivedDamageSignal>().AddListener(
      *this, [this](BallHealthComponent* health, float amount, float left) {
        if (health) OnDamageReceived(*health, amount, left);
      });
}

void BallCollisionImpactSystem::OnDamageReceived(BallHealthComponent&, float, float) {
  // With a chance of 0.25, a draw of 0.1 vibrates and one of 0.25 does not.
  if (platform::Random::value() >= chanceToVibrate) return;
  if (hapticManager) hapticManager->VibrateShort();
}

}  // namespace vendaloo
