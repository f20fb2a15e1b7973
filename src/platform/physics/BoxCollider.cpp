/*
 * Hands over the scaled size as half extents; abs keeps them positive under mirrored scales.
 */
#include "platform/physics/BoxCollider.h"

namespace platform {

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = size;
  ShapeChanged();
}

ShapeSpec BoxCollider::Spec(const glm::vec3& scale) const {
  return {ShapeSpec::Type::Box, glm::abs(size_ * scale) * 0.5f, 1};
}

}  // namespace platform
