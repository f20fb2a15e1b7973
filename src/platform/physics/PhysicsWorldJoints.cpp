// PhysicsWorld, the joint side: which bodies a joint holds, the Bullet constraints of the joints
// that are not welded, and breaking under load.
#include <algorithm>
#include <cassert>
#include <map>
#include <tuple>

#include "platform/CallbackGuard.h"
#include "platform/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/JointLink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SimBody.h"

namespace platform {

namespace {

// A loaded joint lags about g * dt * dt / ERP behind its pose each step: with Bullet's default of
// 0.2 a ball hanging on a kinematic part sags by more than a centimetre, with 0.8 by 3 mm.
constexpr btScalar kJointErp = 0.8f;

}  // namespace

// Null and a body whose world_ is not this one both give null, so the joint code only has to test
// for null.
Rigidbody* PhysicsWorld::Registered(Rigidbody* body) const { return body && body->world_ == this ? body : nullptr; }

// Starts with Unlink so that linking again cannot leave the joint twice in a body's list. No
// constraint is built here, because CreatePendingLinks needs both ends to have a group_; until
// then the joint waits in pendingLinks_.
void PhysicsWorld::Link(FixedJoint& joint) {
  Unlink(joint);
  joint.ownerEnd_ = Registered(joint.body());
  joint.connectedEnd_ = Registered(joint.connectedBody_.Get());
  for (Rigidbody* end : {joint.ownerEnd_, joint.connectedEnd_}) {
    if (!end) continue;
    end->joints_.push_back(&joint);
    if (end->group_) {
      Dissolve(*end->group_);
    } else {
      MarkDirty(*end);
    }
  }
  pendingLinks_.push_back(&joint);
}

void PhysicsWorld::Unlink(FixedJoint& joint) {
  // Drops only this joint's share: joints that share the JointLink keep the constraint alive.
  joint.link_.reset();
  for (Rigidbody* end : {joint.ownerEnd_, joint.connectedEnd_}) {
    if (!end) continue;
    auto& list = end->joints_;
    // Removes every entry, so a joint that Link pushed twice because both ends are one body is
    // cleared in one go.
    list.erase(std::remove(list.begin(), list.end(), &joint), list.end());
    // A welded body may fall apart without this joint.
    if (end->group_ && end->group_->members.size() > 1) Dissolve(*end->group_);
  }
  joint.ownerEnd_ = joint.connectedEnd_ = nullptr;
}

void PhysicsWorld::CreatePendingLinks() {
  if (pendingLinks_.empty()) return;
  std::vector<FixedJoint*> pending;
  pending.swap(pendingLinks_);
  // Sorting by serial_ makes the build order independent of the order of the Link calls and brings
  // repeated entries together for unique.
  std::sort(pending.begin(), pending.end(),
            [](const FixedJoint* a, const FixedJoint* b) { return a->serial_ < b->serial_; });
  pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
  std::map<std::tuple<const SimBody*, const SimBody*, bool>, std::shared_ptr<JointLink>> shared;
  for (FixedJoint* joint : pending) {
    if (joint->world_ != this || joint->link_ || Welds(*joint)) continue;
    Rigidbody* a = joint->ownerEnd_;
    Rigidbody* b = joint->connectedEnd_;
    // A connected body that is set but not registered here leaves b null with toWorld false, so
    // the joint is skipped below instead of being fixed to the world.
    const bool toWorld = joint->connectedBody_.Key() == nullptr;
    if (!a || !a->group_ || (!toWorld && (!b || !b->group_))) continue;
    SimBody* simA = a->group_;
    SimBody* simB = toWorld ? nullptr : b->group_;
    if (simA == simB) continue;  // already welded through other joints
    const bool anyDynamic = simA->kind == SimBody::Kind::Dynamic || (simB && simB->kind == SimBody::Kind::Dynamic);
    if (!anyDynamic) continue;
    const bool disableCollisions = simB && !joint->enableCollision_;
    // Ordering the two pointers gives a joint from A to B and one from B to A the same key. The
    // collision flag is part of it because a JointLink is built with one setting.
    const auto key = std::make_tuple(std::min(simA, simB), std::max(simA, simB), disableCollisions);
    // Breakable joints get a constraint of their own, since BreakOverloadedJoints reads the load
    // from its feedback.
    if (joint->unbreakable() && simB) {
      if (auto found = shared.find(key); found != shared.end()) {
        joint->link_ = found->second;
        continue;
      }
    }
    const btTransform frameInA = SimBody::Offset(*a);
    const btTransform relative = ToBt(joint->relativePosition_, joint->relativeRotation_);
    // The relative pose is in the connected body's frame and Offset takes it on into the welded
    // body's: without rotation, a member 2 along x and a relative position of 1 along x give 3.
    // For the world it is used as it is.
    const btTransform frameInB = toWorld ? relative : SimBody::Offset(*b) * relative;
    btRigidBody& bodyB = simB ? *simB->rigid() : btTypedConstraint::getFixedBody();
    auto constraint = std::make_unique<btFixedConstraint>(*simA->rigid(), bodyB, frameInA, frameInB);
    // Axes 0 to 2 are the linear ones, 3 to 5 the angular ones.
    for (int axis = 0; axis < 6; ++axis) constraint->setParam(BT_CONSTRAINT_STOP_ERP, kJointErp, axis);
    joint->link_ = std::make_shared<JointLink>(bullet_->world, std::move(constraint), disableCollisions);
    joint->link_->anchorInA = frameInA.getOrigin();
    const bool bDynamic = simB && simB->kind == SimBody::Kind::Dynamic;
    // True when exactly one side is dynamic; the world counts as not dynamic. ProjectPins relies
    // on this to tell the held body from its anchor.
    if (joint->unbreakable() && (simA->kind == SimBody::Kind::Dynamic) != bDynamic) {
      joint->link_->pins = true;
      pins_.push_back(joint->link_);
    }
    if (joint->unbreakable() && simB) shared.emplace(key, joint->link_);
  }
}

// Puts each pinned body exactly where its anchor wants it, overwriting pose and velocity, so that
// no solver error remains between the two.
void PhysicsWorld::ProjectPins() {
  // Expired links go first, because the loop uses the result of lock without testing it.
  std::erase_if(pins_, [](const std::weak_ptr<JointLink>& pin) { return pin.expired(); });
  std::vector<const btRigidBody*> pinned;
  for (const std::weak_ptr<JointLink>& weak : pins_) {
    const std::shared_ptr<JointLink> pin = weak.lock();
    btFixedConstraint& constraint = *pin->constraint;
    btRigidBody& a = constraint.getRigidBodyA();
    btRigidBody& b = constraint.getRigidBodyB();
    const bool heldIsA = !a.isStaticOrKinematicObject();
    btRigidBody& held = heldIsA ? a : b;
    const btRigidBody& anchor = heldIsA ? b : a;
    assert(!held.isStaticOrKinematicObject() && anchor.isStaticOrKinematicObject() && "a pin holds a dynamic body");
    // A body held by two anchors follows the first; both cannot be met once they move apart.
    if (std::find(pinned.begin(), pinned.end(), &held) != pinned.end()) continue;
    pinned.push_back(&held);
    const btVector3 velocity = anchor.getLinearVelocity();
    const btVector3 spin = anchor.getAngularVelocity();
    if (!held.isActive() && velocity.isZero() && spin.isZero()) continue;
    const btTransform& anchorFrame = heldIsA ? constraint.getFrameOffsetB() : constraint.getFrameOffsetA();
    const btTransform& heldFrame = heldIsA ? constraint.getFrameOffsetA() : constraint.getFrameOffsetB();
    // The two joint frames must coincide, held * heldFrame = anchor * anchorFrame, solved for
    // held. With the anchor at x = 5, anchorFrame at 1 and heldFrame at -1, held lands at 7, and
    // both frames are at 6.
    held.setCenterOfMassTransform(anchor.getWorldTransform() * anchorFrame * heldFrame.inverse());
    // Velocity of a point on the turning anchor: a spin of 2 about z and an arm of 3 along x add 6
    // along y. The new pose must be set before this, as the arm is measured from it.
    held.setLinearVelocity(velocity + spin.cross(held.getCenterOfMassPosition() - anchor.getCenterOfMassPosition()));
    held.setAngularVelocity(spin);
    if (!velocity.isZero() || !spin.isZero()) held.activate(true);
    bullet_->world.updateSingleAabb(&held);
  }
}

// Collects the overloaded joints first and breaks them afterwards, since the hooks may create or
// destroy joints while joints_ is being walked.
void PhysicsWorld::BreakOverloadedJoints() {
  std::vector<std::pair<Ref<FixedJoint>, float>> broken;
  for (FixedJoint* joint : joints_) {
    if (!joint->link_ || joint->unbreakable()) continue;
    const JointLink& link = *joint->link_;
    const btRigidBody& bodyA = link.constraint->getRigidBodyA();
    const btVector3 force = link.feedback.m_appliedForceBodyA;
    // Bullet reports the torque about body A's centre; the joint bears it about its anchor.
    const btVector3 arm = bodyA.getWorldTransform() * link.anchorInA - bodyA.getCenterOfMassPosition();
    // Moves the torque to the anchor: with an arm of 2 along x and a force of 10 along y, 20 about
    // z is taken off.
    const btVector3 torque = link.feedback.m_appliedTorqueBodyA - arm.cross(force);
    if (force.length() > joint->breakForce_ || torque.length() > joint->breakTorque_)
      broken.emplace_back(joint, force.length());
  }
  for (auto& entry : broken) {
    Ref<FixedJoint>& joint = entry.first;
    // The hooks receive the force even when it was the torque that broke the joint.
    const float force = entry.second;
    if (!joint) continue;
    // Hooks may add or remove components, so the loop runs over its own list of references and
    // tests each one before use.
    std::vector<Ref<Component>> targets;
    for (const auto& component : joint->gameObject().components()) targets.emplace_back(component.get());
    for (const Ref<Component>& target : targets)
      if (target && target->isActiveAndEnabled())
        CallHook(*target, "OnJointBreak", [&] { target->OnJointBreak(force); });
    // Destroyed after the hooks, so they still find the joint; one of them may have destroyed it
    // already.
    if (joint) Destroy(joint.Get());
  }
}

}  // namespace platform
