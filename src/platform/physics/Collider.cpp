/*
 * Registers a collider with the running engine's physics world while it is enabled, and records
 * shape edits as a dirty flag instead of touching the Bullet shape.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SimBody.h"

namespace platform {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() { Engine::Current().Module<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  dirty_ = true;
}

void Collider::SetCenter(const glm::vec3& center) {
  center_ = center;
  dirty_ = true;
}

void Collider::ShapeChanged() { dirty_ = true; }

Rigidbody* Collider::attachedRigidbody() const {
  if (!world_) return nullptr;
  // Between steps the collider may have been moved under another body.
  const bool current = shape_ && !dirty_ && seenVersion_ == transform().version();
  // The cached owner counts only while the shape exists, is not dirty and matches the transform's
  // version.
  return current ? owner_ : world_->OwnerOf(*this);
}

}  // namespace platform
