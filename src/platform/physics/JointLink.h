#pragma once
// JointLink: the Bullet constraint of fixed joints that are not welded, with the feedback that
// reports its load for breaking. Unbreakable joints between the same two simulated bodies share
// one link: they hold the same pose, and Bullet would otherwise solve every copy of it.
#include <btBulletDynamicsCommon.h>

#include <memory>

namespace platform {

struct JointLink {
  JointLink(btDynamicsWorld& world, std::unique_ptr<btFixedConstraint> constraint, bool disableCollisions)
      : world(world), constraint(std::move(constraint)) {
    this->constraint->setJointFeedback(&feedback);
    this->constraint->enableFeedback(true);
    world.addConstraint(this->constraint.get(), disableCollisions);
  }
  ~JointLink() { world.removeConstraint(constraint.get()); }
  JointLink(const JointLink&) = delete;
  JointLink& operator=(const JointLink&) = delete;

  btDynamicsWorld& world;
  std::unique_ptr<btFixedConstraint> constraint;
  btJointFeedback feedback;
  btVector3 anchorInA{0, 0, 0};  // the joint's point in body A's frame, for the torque about it
  // Unbreakable, between a dynamic body and one physics does not move (kinematic or the world):
  // after each step the dynamic body is put back exactly where the joint holds it.
  bool pins = false;
};

}  // namespace platform
