/*
 * Prepares a pilot's model and plays out a counted touch. The setters may come before or after
 * Start, and they bring the new colliders and ragdoll bodies into their resting state themselves.
 * ActivateContact filters out the fighter's own parts, then shows the hit and reports the pilot's
 * plane index to the event manager.
 */
#include "model/CharacterComponent.h"

#include "framework/events/EventManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace vendaloo {

namespace {

const platform::Color kHitBodyColor = platform::Color(1, 0, 0, 1);

}  // namespace

void CharacterComponent::Start() { SwitchCollidersTrigerMode(true); }

void CharacterComponent::SetCollidersStorage(CollidersStorage* storage) {
  collidersStorage = storage;
  // Start may already have run for an earlier model; if the component is not active yet, Start
  // does the switch.
  if (isActiveAndEnabled()) SwitchCollidersTrigerMode(true);
}

void CharacterComponent::SetAnimator(platform::Animator* animator) {
  _animator = animator;
  // InitRagDoll skips a filled list, so without this the bodies of the old model would stay in
  // use.
  ragdollRBs.clear();
  InitRagDoll();
  DisableRagdoll();
}

void CharacterComponent::InitRagDoll() {
  if (!ragdollRBs.empty() || !_animator) return;
  for (platform::Rigidbody* body : _animator->GetComponentsInChildren<platform::Rigidbody>(true))
    ragdollRBs.emplace_back(body);
}

void CharacterComponent::EnableRagdoll() {
  InitRagDoll();
  for (const auto& body : ragdollRBs) {
    if (!body) continue;
    // Has to precede the velocity resets, which are meant for a body under simulation.
    body->SetIsKinematic(false);
    // The pieces fall in the fight's plane, never towards the camera.
    body->SetConstraints(body->constraints() | platform::RigidbodyConstraints::FreezePositionZ);
    body->SetVelocity(glm::vec3(0));
    body->SetAngularVelocity(glm::vec3(0));
  }
}

void CharacterComponent::DisableRagdoll() {
  for (const auto& body : ragdollRBs)
    if (body) body->SetIsKinematic(true);
}

void CharacterComponent::SwitchCollidersTrigerMode(bool mode) {
  if (!collidersStorage) return;
  for (const auto& collider : collidersStorage->Colliders)
    if (collider) collider->SetIsTrigger(mode);
}

void CharacterComponent::ActivateContact(int contactingElemntPlaneIndex) {
  const int own = PlaneIndex();
  if (contactingElemntPlaneIndex == own) return;
  // The body's material is shared by every character of that skin, so only this one turns red.
  if (own != 0 && _bodyMeshRenderer) {
    platform::MaterialPropertyBlock block;
    // Setting a block replaces the whole block, so the current one is read first to keep its other
    // overrides.
    _bodyMeshRenderer->GetPropertyBlock(block);
    block.SetColor("_Color", kHitBodyColor);
    _bodyMeshRenderer->SetPropertyBlock(block);
  }
  tovarn::EventManager* events = tovarn::EventManager::Instance();
  if (events) {
    events->SpawnVFX(&transform(), tovarn::EVFXType::Explosion, false);
    events->SpawnVFX(&transform(), own == 0 ? tovarn::EVFXType::PlayerHit : tovarn::EVFXType::EnemieHit, true);
  }
  if (_collider) _collider->SetIsTrigger(false);
  if (_animator) _animator->SetTrigger("Collision");
  // Comes last, so the effects and the animation are already started when listeners react to the
  // touch.
  if (events) events->ActivateCollisionWithCharacter(own);
}

}  // namespace vendaloo
