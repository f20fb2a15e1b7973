#pragma once
// BoxCollider: a box of the given size around the centre, in the object's axes.
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  glm::vec3 size() const { return size_; }
  void SetSize(const glm::vec3& size);

 protected:
  ShapeSpec Spec(const glm::vec3& lossyScale) const override;

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace platform
