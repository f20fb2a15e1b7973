#include "battle/BallCollisionImpactSystem.h"

#include "framework/events/GameSignals.h"
#include "platform/Random.h"
#include "platform/Signals.h"
#include "platform/services/HapticsService.h"
#include "platform/services/Services.h"

namespace vendaloo {

void BallCollisionImpactSystem::OnInit() {
  platform::SignalHub::Get<tovarn::BallReceivedDamageSignal>().AddListener(
      *this, [this](BallHealthComponent* health, float amount, float left) {
        if (health) OnDamageReceived(*health, amount, left);
      });
}

void BallCollisionImpactSystem::OnDamageReceived(BallHealthComponent&, float, float) {
  if (platform::Random::value() >= chanceToVibrate) return;
  (hapticManager ? *hapticManager : platform::Services::Haptics()).Vibrate();
}

}  // namespace vendaloo
