#pragma once
// Rigidbody: puts its object under physics. Dynamic bodies are moved by the simulation and write
// their pose to the transform after each step; kinematic bodies follow their transform. Colliders
// on the object and below it (down to the next body) make up its shape.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "platform/Component.h"

namespace platform {

class Collider;
class FixedJoint;
class PhysicsWorld;
struct SimBody;

enum class ForceMode {
  Force,           // newtons, over the step
  Acceleration,    // metres per second squared, whatever the mass
  Impulse,         // newton seconds, at once
  VelocityChange,  // metres per second, at once, whatever the mass
};

// Axis locks, in world axes; combine with |.
enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool gravity);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  // Velocity of the centre of mass, world axes; angular velocity in radians per second.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);

  // Pose of the body as the simulation holds it.
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 worldCenterOfMass() const;

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
  // Kinematic bodies move there during the next step (pushing what they meet); dynamic ones jump there.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;
  friend struct SimBody;

  float mass_ = 1;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

  // Requests kept until the next step applies them.
  std::optional<glm::vec3> pendingVelocity_;
  std::optional<glm::vec3> pendingAngularVelocity_;
  glm::vec3 force_{0.0f};
  glm::vec3 torque_{0.0f};
  glm::vec3 impulse_{0.0f};
  glm::vec3 angularImpulse_{0.0f};
  glm::vec3 angularAcceleration_{0.0f};
  glm::vec3 angularVelocityChange_{0.0f};
  std::vector<std::pair<glm::vec3, glm::vec3>> impulsesAt_;  // impulse, world point
  std::vector<std::pair<glm::vec3, glm::vec3>> forcesAt_;    // force, world point
  std::optional<glm::vec3> movePosition_;
  std::optional<glm::quat> moveRotation_;
  std::optional<bool> pendingSleep_;

  // Kept by the physics world while the body is enabled.
  PhysicsWorld* world_ = nullptr;
  long long serial_ = 0;
  SimBody* group_ = nullptr;  // the simulated body this one is welded into
  bool groupDirty_ = false;
  bool kinematicMoved_ = false;     // moved by MovePosition: the transform follows after the step
  glm::vec3 offsetPosition_{0.0f};  // this body's frame in the simulated body's frame
  glm::quat offsetRotation_{1, 0, 0, 0};
  glm::vec3 localCenterOfMass_{0.0f};  // in this body's frame
  glm::mat3 inertia_{0.0f};            // about the centre of mass, in world axes
  std::vector<Collider*> colliders_;   // colliders attached to this body
  std::vector<FixedJoint*> joints_;    // joints holding this body, on either end
  unsigned long long seenVersion_ = 0;
  int depth_ = 0;
  // Motion carried over while the simulated body is rebuilt.
  glm::vec3 carriedVelocity_{0.0f};
  glm::vec3 carriedAngularVelocity_{0.0f};
  bool carriedSleeping_ = false;
  bool visited_ = false;
};

}  // namespace platform
