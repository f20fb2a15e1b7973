#pragma once
// SphereCollider: a sphere around the centre; its radius grows with the largest scale axis.
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  ShapeSpec Spec(const glm::vec3& lossyScale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
