/*
 * Activate records the pose on screen and the new target, and LateUpdate then eases between the
 * two. The target pose is read anew each frame, so a blend follows a virtual camera that is still
 * moving.
 */
#include "platform/camera/CameraBrain.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"

namespace platform {

void CameraBrain::Activate(VirtualCamera& camera, float blendSeconds) {
  const bool first = !active_;
  // Starting from the current transform rather than the old camera's pose keeps the view from
  // jumping when a blend is interrupted.
  from_ = {transform().position(), transform().rotation(), fieldOfView_};
  active_ = camera;
  blendElapsed_ = 0;
  blendDuration_ = first ? 0 : (blendSeconds < 0 ? blendTime : blendSeconds);
  if (first) Apply(camera.pose());
}

void CameraBrain::BindState(Animator& animator, const std::string& state, VirtualCamera& camera) {
  animator.TriggerEntersState(state);
  animator.OnState(state, [brain = Ref<CameraBrain>(this), target = Ref<VirtualCamera>(camera)](Animator&) {
    if (brain && target) brain->Activate(*target);
  });
}

void CameraBrain::LateUpdate() {
  if (!active_) return;
  const CameraPose to = active_->pose();
  if (!isBlending()) {
    Apply(to);
    return;
  }
  blendElapsed_ += Time::deltaTime;
  // For example, a field of view going from 60 to 40 stands at 55 when t is 0.25.
  const float t = Evaluate(blendEase, blendDuration_ > 0 ? blendElapsed_ / blendDuration_ : 1);
  Apply({glm::mix(from_.position, to.position, t), glm::slerp(from_.rotation, to.rotation, t),
         from_.fieldOfView + (to.fieldOfView - from_.fieldOfView) * t});
}

void CameraBrain::Apply(const CameraPose& pose) {
  transform().SetPositionAndRotation(pose.position, pose.rotation);
  fieldOfView_ = pose.fieldOfView;
  if (auto* camera = GetComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

}  // namespace platform
