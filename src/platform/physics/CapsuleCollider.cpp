/*
 * Turns a capsule's radius, height and axis, under the object's scale, into a radius and half the
 * length between its caps.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }
}  // namespace

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
  direction_ = direction;
  ShapeChanged();
}

ShapeSpec CapsuleCollider::Spec(const glm::vec3& scale) const {
  const int axis = static_cast<int>(direction_);
  // The larger of the two cross axes sets the radius, since a capsule stays round.
  const float across = MaxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float radius = std::abs(radius_) * across;
  const float halfHeight = std::abs(height_ * scale[axis]) * 0.5f;
  // Radius 0.5 and height 2 at scale 1 give 1 - 0.5 = 0.5; a height under twice the radius gives
  // 0, a sphere.
  return {ShapeSpec::Type::Capsule, glm::vec3(radius, std::max(0.0f, halfHeight - radius), 0), axis};
}

}  // namespace platform
