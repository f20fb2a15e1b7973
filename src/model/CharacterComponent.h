#pragma once
// CharacterComponent: the pilot of a fighter, seated on its blueprint. The model of the
// equipped character skin is put under it, and its animator, body renderer and extra
// colliders are taken from that model. A match is decided on the characters: every touch that
// counts comes in through ActivateContact.
#include <vector>

#include "model/CollidersStorage.h"
#include "model/SpawningObjectComponent.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace vendaloo {

class CharacterComponent : public SpawningObjectComponent {
 public:
  platform::Ref<CollidersStorage> collidersStorage;
  platform::Ref<platform::Renderer> _bodyMeshRenderer;
  platform::Ref<platform::Animator> _animator;
  platform::Ref<platform::Collider> _collider;
  std::vector<platform::Ref<platform::Rigidbody>> ragdollRBs;

  void Start() override;

  // A new model brings its own ragdoll bodies; they are collected and held still at once.
  void SetCollidersStorage(CollidersStorage* storage);
  void SetAnimator(platform::Animator* animator);
  void SetBodyMeshRenderer(platform::Renderer* renderer) { _bodyMeshRenderer = renderer; }
  platform::Animator* Animator() const { return _animator.Get(); }

  // A touch by whatever belongs to fighter `contactingElemntPlaneIndex`; the fighter's own
  // parts never count.
  void ActivateContact(int contactingElemntPlaneIndex);
  // The ground counts against every character.
  void ActivateContactWithGround() { ActivateContact(PlaneIndex() + 1); }

  void InitRagDoll();
  // The ragdoll bodies fall freely, starting at rest.
  void EnableRagdoll();
  // The ragdoll bodies follow the model (kinematic) until the character loses.
  void DisableRagdoll();
  void SwitchCollidersTrigerMode(bool mode);
};

}  // namespace vendaloo
