/*
 * Turns physics touches into contacts on the owning character. Triggers and collisions both end in
 * Touched, which sorts the other object by layer and drops whatever is neither ground nor ball.
 * Without a character nothing is reported.
 */
#include "model/HitBoxComponent.h"

#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"

namespace vendaloo {

// A mask of 0, the default of both fields, matches no layer.
bool HitBoxComponent::IsLayer(const platform::GameObject& object, std::uint32_t mask) {
  return (mask & platform::LayerTable::Bit(object.layer())) != 0;
}

void HitBoxComponent::Start() {
  // A character assigned beforehand is kept.
  if (!characterComponent) characterComponent = GetComponentInParent<CharacterComponent>();
}

void HitBoxComponent::ActivateContact(int contactingElementPlaneIndex) {
  if (characterComponent) characterComponent->ActivateContact(contactingElementPlaneIndex);
}

void HitBoxComponent::OnTriggerEnter(platform::Collider& other) { Touched(other.gameObject()); }

void HitBoxComponent::OnCollisionEnter(const platform::Collision& collision) {
  if (collision.gameObject) Touched(*collision.gameObject);
}

void HitBoxComponent::Touched(platform::GameObject& other) {
  if (!characterComponent) return;
  // Ground is tested first, so an object matching both masks counts as ground only.
  if (IsLayer(other, groundLayer)) {
    characterComponent->ActivateContactWithGround();
    return;
  }
  if (!IsLayer(other, ballLayer)) return;
  if (auto* ball = other.GetComponent<BallComponent>()) ActivateContact(ball->PlaneIndex());
}

}  // namespace vendaloo
