#pragma once
// JointLink: the Bullet constraint of a fixed joint that is not welded, with the feedback that
// reports its load for breaking.
#include <memory>

#include <btBulletDynamicsCommon.h>

namespace platform {

struct JointLink {
  std::unique_ptr<btFixedConstraint> constraint;
  btJointFeedback feedback;
  btVector3 anchorInA{0, 0, 0};  // the joint's point in body A's frame, for the torque about it
};

}  // namespace platform
