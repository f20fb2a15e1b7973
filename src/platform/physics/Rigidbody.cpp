/*
 * Records what callers want from a body and reports its state, while the physics world does the
 * actual work. Forces, velocities and move targets are only stored, to be applied by the next
 * step; Sleep and WakeUp act at once if they can. Changing the mass or the kinematic flag
 * restructures the body in its world, while gravity, drag and constraints only retune it. Without
 * a world the setters just keep the value. Getters read the simulated body in group_, which may be
 * shared with welded bodies, so results are converted to this member.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SimBody.h"

namespace platform {

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { Engine::Current().Module<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
  if (world_) world_->Remove(*this);
  // Cleared after Remove, so a body that is enabled again does not resume its old motion.
  carriedVelocity_ = carriedAngularVelocity_ = glm::vec3(0);
  carriedSleeping_ = false;
}

void Rigidbody::SetMass(float mass) {
  if (mass == mass_) return;
  mass_ = mass;
  if (world_) world_->Restructure(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  if (!world_) return;
  world_->Restructure(*this);
  // Relinking changes joints_, so the loop runs over a copy.
  for (FixedJoint* joint : std::vector<FixedJoint*>(joints_)) world_->Relink(*joint);  // welds need dynamic ends
}

void Rigidbody::SetUseGravity(bool gravity) {
  if (gravity == useGravity_) return;
  useGravity_ = gravity;
  if (world_) world_->Retune(*this);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  if (world_) world_->Retune(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (world_) world_->Retune(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  if (world_) world_->Retune(*this);
}

glm::vec3 Rigidbody::velocity() const {
  // A velocity that was just set reads back at once, though the simulation does not have it yet.
  if (pendingVelocity_) return *pendingVelocity_;
  if (!group_) return carriedVelocity_;
  const btRigidBody& body = *group_->rigid();
  // The welded body's velocity at this member's own centre: a spin of 1 about z with the member
  // 0.5 along x adds 0.5 along y.
  return ToGlm(body.getVelocityInLocalPoint(SimBody::MemberCenter(*this) - body.getCenterOfMassPosition()));
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) { pendingVelocity_ = velocity; }

glm::vec3 Rigidbody::angularVelocity() const {
  if (pendingAngularVelocity_) return *pendingAngularVelocity_;
  if (!group_) return carriedAngularVelocity_;
  return ToGlm(group_->rigid()->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) { pendingAngularVelocity_ = velocity; }

glm::vec3 Rigidbody::position() const { return ToGlm(SimBody::MemberFrame(*this).getOrigin()); }

glm::quat Rigidbody::rotation() const { return ToGlm(SimBody::MemberFrame(*this).getRotation()); }

glm::vec3 Rigidbody::worldCenterOfMass() const { return ToGlm(SimBody::MemberCenter(*this)); }

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      // Converted with the mass at the time of the call: 3 m/s² on 2 kg adds 6 N, and a later
      // SetMass does not change it.
      force_ += force * mass_;
      break;
    case ForceMode::Impulse:
      impulse_ += force;
      break;
    case ForceMode::VelocityChange:
      impulse_ += force * mass_;
      break;
  }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      torque_ += torque;
      break;
    case ForceMode::Acceleration:
      // Kept apart from torque_, since turning it into a torque takes the inertia and not just the
      // mass.
      angularAcceleration_ += torque;
      break;
    case ForceMode::Impulse:
      angularImpulse_ += torque;
      break;
    case ForceMode::VelocityChange:
      angularVelocityChange_ += torque;
      break;
  }
}

// Each entry keeps its world point, because forces at different points have different arms and
// cannot be summed into one vector.
void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      forcesAt_.emplace_back(force, position);
      break;
    case ForceMode::Acceleration:
      forcesAt_.emplace_back(force * mass_, position);
      break;
    case ForceMode::Impulse:
      impulsesAt_.emplace_back(force, position);
      break;
    case ForceMode::VelocityChange:
      impulsesAt_.emplace_back(force * mass_, position);
      break;
  }
}

void Rigidbody::MovePosition(const glm::vec3& position) { movePosition_ = position; }

void Rigidbody::MoveRotation(const glm::quat& rotation) { moveRotation_ = glm::normalize(rotation); }

void Rigidbody::Sleep() {
  // Stays pending when there is no dynamic simulated body to put to sleep; otherwise it is carried
  // out here and cleared. The whole welded body goes to sleep, not only this member.
  pendingSleep_ = true;
  if (!group_ || group_->kind != SimBody::Kind::Dynamic) return;
  btRigidBody& body = *group_->rigid();
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setActivationState(ISLAND_SLEEPING);
  pendingSleep_.reset();
}

void Rigidbody::WakeUp() {
  pendingSleep_ = false;
  if (!group_) return;
  group_->rigid()->activate(true);
  pendingSleep_.reset();
}

bool Rigidbody::IsSleeping() const {
  // Between simulated bodies the latest request wins over the carried state.
  if (!group_) return pendingSleep_.value_or(carriedSleeping_);
  return group_->kind == SimBody::Kind::Dynamic && !group_->rigid()->isActive();
}

}  // namespace platform
