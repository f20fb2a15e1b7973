#pragma once
// BallCollisionImpactSystem: a damaged ball now and then buzzes the phone: with chanceToVibrate
// per damage it asks the rate-limited haptics for a short vibration.
#include "framework/states/GameSystem.h"
#include "platform/Ref.h"

namespace vendaloo {

class BallHealthComponent;
class HapticManager;

class BallCollisionImpactSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene values.
  float chanceToVibrate = 0.25f;
  platform::Ref<HapticManager> hapticManager;

  void OnInit() override;
  void OnDamageReceived(BallHealthComponent& health, float amount, float fractionLeft);
};

}  // namespace vendaloo
