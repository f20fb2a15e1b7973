#pragma once
// CharacterComponent: the pilot of a fighter, seated on its blueprint. The model of the
// equipped character skin is put under it, and its animator, body renderer and extra
// colliders are taken from that model.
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

  void SetCollidersStorage(CollidersStorage* storage) { collidersStorage = storage; }
  void SetAnimator(platform::Animator* animator) { _animator = animator; }
  void SetBodyMeshRenderer(platform::Renderer* renderer) { _bodyMeshRenderer = renderer; }
  platform::Animator* Animator() const { return _animator.Get(); }
};

}  // namespace vendaloo
