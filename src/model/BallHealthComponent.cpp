#include "model/BallHealthComponent.h"

#include "framework/events/GameSignals.h"

namespace vendaloo {

void BallHealthComponent::Init(tovarn::BallReachedZeroHPSignal* zeroHP,
                               tovarn::BallReceivedDamageSignal* damageReceived, float hp) {
  zeroHPSignal = zeroHP;
  damageReceivedSignal = damageReceived;
  maxHP = hp;
  currentHP = hp;
}

void BallHealthComponent::AddHealth(float newHp) {
  maxHP = newHp;
  currentHP = newHp;
}

void BallHealthComponent::GetDamage(float amount) {
  const float before = currentHP;
  currentHP = before - amount;
  if (damageReceivedSignal) damageReceivedSignal->Dispatch(this, amount, (before - amount) / maxHP);
  if (currentHP > 0) return;
  currentHP = 0;
  isDead = true;
  if (zeroHPSignal) zeroHPSignal->Dispatch(this);
}

}  // namespace vendaloo
