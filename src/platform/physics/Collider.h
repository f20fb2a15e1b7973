#pragma once
// Collider: the base of the shapes that collide and trigger. A collider belongs to the nearest
// enabled Rigidbody on its object or above it, as part of that body's shape; with no body above
// it, it is static. Shapes follow their transform's scale.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "platform/Component.h"

class btCollisionShape;

namespace platform {

class PhysicsWorld;
class Rigidbody;
struct SimBody;

// A shape in world units, after scale.
struct ShapeSpec {
  enum class Type { Sphere, Box, Capsule };
  Type type = Type::Sphere;
  glm::vec3 size{0.0f};  // sphere: radius; box: half extents; capsule: radius, cylinder half height
  int axis = 1;          // capsule axis: 0 x, 1 y, 2 z
  bool operator==(const ShapeSpec&) const = default;
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  glm::vec3 center() const { return center_; }
  void SetCenter(const glm::vec3& center);

  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual ShapeSpec Spec(const glm::vec3& lossyScale) const = 0;
  void ShapeChanged();  // a derived class changed a size

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};

  // Kept by the physics world while the collider is enabled.
  PhysicsWorld* world_ = nullptr;
  long long serial_ = 0;
  bool dirty_ = true;
  Rigidbody* owner_ = nullptr;
  SimBody* sim_ = nullptr;               // the Bullet object holding the shape
  std::unique_ptr<SimBody> standalone_;  // static and trigger colliders have their own object
  std::unique_ptr<btCollisionShape> shape_;
  ShapeSpec spec_;
  bool builtAsTrigger_ = false;
  int layer_ = 0;
  glm::vec3 localPosition_{0.0f};  // in the owner's frame, or in the world when static
  glm::quat localRotation_{1, 0, 0, 0};
  unsigned long long seenVersion_ = 0;
};

}  // namespace platform
