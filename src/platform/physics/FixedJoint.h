#pragma once
// FixedJoint: holds the Rigidbody of its object at its present pose relative to the connected
// body (or to the world when there is none). Jointed bodies do not collide with each other unless
// enableCollision is set. A joint whose break force or torque is exceeded sends OnJointBreak to
// its object and is destroyed.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;
struct JointLink;

class FixedJoint : public Component {
 public:
  static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

  FixedJoint();
  ~FixedJoint() override;

  Rigidbody* connectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody* body);
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float force);
  float breakTorque() const { return breakTorque_; }
  void SetBreakTorque(float torque);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool collide);

  // The body this joint holds: the Rigidbody of its own object.
  Rigidbody* body() const;
  bool unbreakable() const { return breakForce_ == kUnbreakable && breakTorque_ == kUnbreakable; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  void Changed();
  void CaptureRelativePose();

  Ref<Rigidbody> connectedBody_;
  float breakForce_ = kUnbreakable;
  float breakTorque_ = kUnbreakable;
  bool enableCollision_ = false;

  // Kept by the physics world while the joint is enabled.
  PhysicsWorld* world_ = nullptr;
  long long serial_ = 0;
  Rigidbody* ownerEnd_ = nullptr;  // the ends the world linked, kept to unlink them
  Rigidbody* connectedEnd_ = nullptr;
  glm::vec3 relativePosition_{0.0f};  // this body's frame in the connected body's frame (or the world's)
  glm::quat relativeRotation_{1, 0, 0, 0};
  std::shared_ptr<JointLink> link_;  // the Bullet constraint, when the joint is not welded
};

}  // namespace platform
