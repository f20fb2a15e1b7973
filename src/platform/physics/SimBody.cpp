/*
 * Answers questions about simulated bodies: which collider a Bullet child index means, where a
 * welded member sits in the world, and whether two of them may touch.
 */
#include "platform/physics/SimBody.h"

#include "platform/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

const void* SimBody::identity() const {
  if (isBody()) return this;
  // A rider takes the identity of the body it rides on, so MayTouch rules out contact between the
  // two; until that body has a group, the Rigidbody itself stands for it.
  if (rider) return rider->group_ ? static_cast<const void*>(rider->group_) : rider;
  return this;
}

Collider* SimBody::ColliderAt(int childIndex) const {
  // With one collider the index is ignored, so the -1 passed for a plain shape still finds it.
  if (colliders.size() == 1) return colliders.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(colliders.size())) return nullptr;
  return colliders[static_cast<size_t>(childIndex)];
}

btTransform SimBody::Offset(const Rigidbody& member) { return ToBt(member.offsetPosition_, member.offsetRotation_); }

btTransform SimBody::MemberFrame(const Rigidbody& member) {
  if (!member.group_) return ToBt(member.transform().position(), member.transform().rotation());
  return member.group_->object->getWorldTransform() * Offset(member);
}

btVector3 SimBody::MemberCenter(const Rigidbody& member) {
  return MemberFrame(member) * ToBt(member.localCenterOfMass_);
}

bool SimBody::MayTouch(const SimBody& a, const SimBody& b) {
  if (a.identity() == b.identity()) return false;
  // Both sides must accept the other: if a collides with b's layers but b not with a's, there is
  // no contact.
  if (!(a.layers & b.collidesWith) || !(b.layers & a.collidesWith)) return false;
  const bool triggers = a.kind == Kind::Trigger || b.kind == Kind::Trigger;
  // Triggers need a body on one side; solid contacts need a dynamic body on one side.
  if (triggers) return a.hasBody() || b.hasBody();
  return a.kind == Kind::Dynamic || b.kind == Kind::Dynamic;
}

}  // namespace platform
