/*
 * Stores a sphere's radius and combines it with the scale into a shape spec.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }
}  // namespace

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

// Signs drop out: radius 0.5 under scale (1, -3, 2) gives 1.5.
ShapeSpec SphereCollider::Spec(const glm::vec3& scale) const {
  return {ShapeSpec::Type::Sphere, glm::vec3(std::abs(radius_) * MaxAbs(MaxAbs(scale.x, scale.y), scale.z)), 1};
}

}  // namespace platform
