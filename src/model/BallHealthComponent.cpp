/*
 * Keeps health and the dead mark, and passes changes on through two optional signals, damage first
 * and death second.
 */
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
  if (isDead) return;
  const float before = currentHP;
  currentHP = before - amount;
  // Taken before the clamp below, so a killing blow can report a negative share: 30 of 100 less 40
  // gives -0.1.
  const float left = maxHP > 0 ? (before - amount) / maxHP : 0.0f;
  if (damageReceivedSignal) damageReceivedSignal->Dispatch(this, amount, left);
  if (currentHP > 0) return;
  currentHP = 0;
  // Set before the dispatch, so a listener that deals damage again returns at once.
  isDead = true;
  if (zeroHPSignal) zeroHPSignal->Dispatch(this);
}

}  // namespace vendaloo
