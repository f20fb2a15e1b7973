/*
 * Moves the transform after its follow target through SmoothDamp, unless an active framing
 * component with live targets owns the movement, and packs the result into a pose.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/camera/SmoothDamp.h"

namespace platform {

void VirtualCamera::SetFollow(Transform* target) {
  follow_ = target;
  // The jump below must not inherit speed gathered while following the previous target.
  velocity_ = glm::vec3(0);
  if (target) transform().SetPosition(target->position() + followOffset);
}

CameraPose VirtualCamera::pose() const { return {transform().position(), transform().rotation(), fieldOfView}; }

void VirtualCamera::LateUpdate() {
  if (!follow_) return;  // a lost target leaves the camera where it was
  if (const auto* framing = GetComponent<MultiTargetCamera>();
      framing && framing->isActiveAndEnabled() && !framing->targets().empty())
    return;
  const glm::vec3 goal = follow_->position() + followOffset;
  transform().SetPosition(SmoothDamp(transform().position(), goal, velocity_, followSmoothTime, Time::deltaTime));
}

}  // namespace platform
