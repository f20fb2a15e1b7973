#pragma once
// BallCollisionImpactSystem: a damaged ball now and then buzzes the phone, with chanceToVibrate
// per damage.
#include "framework/states/GameSystem.h"

namespace platform {
class HapticsService;
}

namespace vendaloo {

class BallHealthComponent;

class BallCollisionImpactSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene values.
  float chanceToVibrate = 0.25f;
  // None: the device's own, looked up at each use.
  platform::HapticsService* hapticManager = nullptr;

  void OnInit() override;
  void OnDamageReceived(BallHealthComponent& health, float amount, float fractionLeft);
};

}  // namespace vendaloo
