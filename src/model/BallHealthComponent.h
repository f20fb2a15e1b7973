#pragma once
// BallHealthComponent: the health of one ball. Every damage is reported through the damage
// signal; reaching zero marks the ball dead and reports it through the zero-health signal.
// A dead ball stays dead: further damage changes nothing and reports nothing, so a ball that is
// still hittable while it vanishes cannot burst twice.
#include "platform/Component.h"

namespace tovarn {
class BallReachedZeroHPSignal;
class BallReceivedDamageSignal;
}  // namespace tovarn

namespace vendaloo {

class BallHealthComponent : public platform::Component {
 public:
  void Init(tovarn::BallReachedZeroHPSignal* zeroHPSignal, tovarn::BallReceivedDamageSignal* damageReceivedSignal,
            float hp);
  void AddHealth(float newHp);
  void GetDamage(float amount);

  float CurrentHP() const { return currentHP; }
  float MaxHP() const { return maxHP; }
  bool IsDead() const { return isDead; }

 private:
  float maxHP = 0;
  float currentHP = 0;
  bool isDead = false;
  tovarn::BallReachedZeroHPSignal* zeroHPSignal = nullptr;
  tovarn::BallReceivedDamageSignal* damageReceivedSignal = nullptr;
};

}  // namespace vendaloo
