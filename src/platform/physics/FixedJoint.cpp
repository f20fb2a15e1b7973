/*
 * Keeps a joint's settings and the relative pose it holds, and asks the physics world to relink it
 * after a change while it is registered. The pose is captured on enable and when the connected
 * body is set; changing a break limit or the collision flag keeps the pose captured earlier.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/JointLink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

FixedJoint::FixedJoint() = default;
FixedJoint::~FixedJoint() = default;

void FixedJoint::OnEnable() {
  // Comes before Add, which links the joint at once.
  CaptureRelativePose();
  Engine::Current().Module<PhysicsWorld>().Add(*this);
}

void FixedJoint::OnDisable() {
  if (world_) world_->Remove(*this);
}

void FixedJoint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  CaptureRelativePose();
  Changed();
}

void FixedJoint::SetBreakForce(float force) {
  breakForce_ = force;
  Changed();
}

void FixedJoint::SetBreakTorque(float torque) {
  breakTorque_ = torque;
  Changed();
}

void FixedJoint::SetEnableCollision(bool collide) {
  enableCollision_ = collide;
  Changed();
}

Rigidbody* FixedJoint::body() const { return GetComponent<Rigidbody>(); }

void FixedJoint::Changed() {
  if (world_) world_->Relink(*this);
}

// The joint holds the pose the two bodies have when they are connected.
void FixedJoint::CaptureRelativePose() {
  const Transform& own = transform();
  if (Rigidbody* other = connectedBody_.Get()) {
    const Transform& frame = other->transform();
    const glm::quat inverse = glm::inverse(frame.rotation());
    // With the other body unrotated at (1, 0, 0) and this one at (1, 2, 0), the result is (0, 2,
    // 0).
    relativePosition_ = inverse * (own.position() - frame.position());
    relativeRotation_ = glm::normalize(inverse * own.rotation());
  } else {
    relativePosition_ = own.position();
    relativeRotation_ = own.rotation();
  }
}

}  // namespace platform
