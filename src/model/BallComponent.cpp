/*
 * Turns physics contacts between balls into damage. An enter event passes the layer and readiness
 * checks, is listed by its collider, and, if the other ball belongs to another fighter, costs that
 * ball health through AddDamage and starts this ball's cooldown. Exit events take the collider off
 * the list again.
 */
#include "model/BallComponent.h"

#include <algorithm>

#include "model/BallHealthComponent.h"
#include "model/PlaneComponent.h"
#include "model/StructureOfBall.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"

namespace vendaloo {

void BallComponent::Awake() {
  PlaneElementComponent::Awake();
  health = GetComponent<BallHealthComponent>();
}

void BallComponent::Start() { SetStructureOfBall(); }

void BallComponent::SetStructureOfBall() { structureOfBall_ = GetComponent<vendaloo::StructureOfBall>(); }

bool BallComponent::IsLayer(const platform::GameObject& other, std::uint32_t mask) {
  // Adding a bit that the mask already holds leaves it unchanged, so equality means the layer is
  // included: mask 1010 with bit 0010 matches, with bit 0100 it becomes 1110 and does not.
  return mask == (mask | platform::LayerTable::Bit(other.layer()));
}

bool BallComponent::AddDamage(int damage) {
  if (!health) return false;  // reported when the fight wires the balls
  health->GetDamage(static_cast<float>(damage));
  return health->IsDead();
}

void BallComponent::OnCollisionEnter(const platform::Collision& collision) {
  if (!collision.gameObject || !IsLayer(*collision.gameObject, ballLayer) || !canBallAttack) return;
  // Contacts whose collider is gone never report an exit; dropping them keeps the list honest.
  std::erase_if(collisions, [](const platform::Ref<platform::Collider>& collider) { return !collider; });
  if (std::find(collisions.begin(), collisions.end(), collision.collider) != collisions.end()) return;
  collisions.push_back(collision.collider);

  BallComponent* other = collision.gameObject->GetComponent<BallComponent>();
  // Touching a ball of the same fighter is listed above but deals no damage and leaves the attack
  // ready.
  if (!other || other->PlaneIndex() == PlaneIndex()) return;
  collisionWithEnemie = true;
  if (!planeComponent) return;
  // The fraction is cut off, not rounded: a multiplier of 1.5 on damage 15 gives 22.
  const int damage = static_cast<int>(planeComponent->ballDamageMultiplier * static_cast<float>(ballDamage));
  other->AddDamage(damage);
  SpendedForWaitingAttackTime = 0;
  canBallAttack = false;
}

void BallComponent::OnCollisionExit(const platform::Collision& collision) {
  if (!collision.gameObject) return;
  // Readiness is not asked here, since the attack is usually cooling down when a rammed ball moves
  // away.
  if (IsLayer(*collision.gameObject, ballLayer)) std::erase(collisions, collision.collider);
  BallComponent* other = collision.gameObject->GetComponent<BallComponent>();
  if (other && other->PlaneIndex() != PlaneIndex()) collisionWithEnemie = false;
}

}  // namespace vendaloo
