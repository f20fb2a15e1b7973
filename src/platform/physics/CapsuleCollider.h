#pragma once
// CapsuleCollider: a capsule along one of the object's axes; height counts both caps.
#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
 public:
  enum Direction { X = 0, Y = 1, Z = 2 };

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

 protected:
  ShapeSpec Spec(const glm::vec3& lossyScale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Direction direction_ = Y;
};

}  // namespace platform
