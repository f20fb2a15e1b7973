/*
 * Works out a camera position that frames the live targets and moves there with damping, or at
 * once through SnapToTargets. DesiredPosition changes no state: it boxes the targets, measures
 * them in view axes and turns that extent into a distance. With no live target, both movers leave
 * the transform alone.
 */
#include "platform/camera/MultiTargetCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/camera/SmoothDamp.h"
#include "platform/render/Camera.h"

namespace platform {

namespace {
float ScreenAspect() { return Screen::height > 0 ? static_cast<float>(Screen::width) / Screen::height : 1.0f; }
}  // namespace

// Null entries are dropped but repeats are kept, unlike in AddTarget; a repeat does not alter the
// framing.
void MultiTargetCamera::SetTargets(const std::vector<Transform*>& targets) {
  targets_.clear();
  for (Transform* target : targets)
    if (target) targets_.emplace_back(target);
}

void MultiTargetCamera::AddTarget(Transform& target) {
  if (std::find(targets_.begin(), targets_.end(), Ref<Transform>(target)) == targets_.end())
    targets_.emplace_back(target);
}

void MultiTargetCamera::RemoveTarget(const Transform& target) {
  std::erase_if(targets_, [&](const Ref<Transform>& ref) { return ref.Key() == target.lifetime().get(); });
}

std::vector<Transform*> MultiTargetCamera::targets() const {
  std::vector<Transform*> live;
  for (const auto& target : targets_)
    if (target) live.push_back(target.Get());
  return live;
}

void MultiTargetCamera::ViewAngles(float& halfVerticalTan, float& halfHorizontalTan) const {
  const Camera* camera = GetComponent<Camera>();
  // The tangent of the half angle is the visible half height at distance 1. The aspect scales this
  // tangent, not the angle.
  halfVerticalTan = std::tan(glm::radians(camera ? camera->fieldOfView : fieldOfView) * 0.5f);
  halfHorizontalTan = halfVerticalTan * (camera ? camera->aspect() : ScreenAspect());
}

bool MultiTargetCamera::DesiredPosition(glm::vec3& position) const {
  const std::vector<Transform*> live = targets();
  if (live.empty()) return false;
  // The box starts at a real target, since starting from zero would pull the world origin into
  // view.
  glm::vec3 low(live.front()->position()), high(low);
  for (Transform* target : live) {
    low = glm::min(low, target->position());
    high = glm::max(high, target->position());
  }
  const glm::vec3 centre = (low + high) * 0.5f;

  // The targets' extent as the camera sees it, measured in the camera's own axes.
  const glm::quat view = transform().rotation();
  const glm::quat toView = glm::inverse(view);
  glm::vec3 extent(0);
  for (Transform* target : live) extent = glm::max(extent, glm::abs(toView * (target->position() - centre)));
  float halfVertical = 1, halfHorizontal = 1;
  ViewAngles(halfVertical, halfHorizontal);
  // extent.z is added because a target may stand that much nearer than the centre. With extent (4,
  // 1, 2), padding 1 and half tangents 0.5 and 1, this is max(4, 5) + 2 = 7.
  const float fit = std::max((extent.y + padding) / halfVertical, (extent.x + padding) / halfHorizontal) + extent.z;

  const glm::vec3 forward = view * glm::vec3(0, 0, 1);
  // The distance that offset already provides: 10 for (0, 0, -10) with forward along +z. A fit of
  // 7 then adds nothing, while a fit of 15 backs off 5 more.
  const float offsetDistance = -glm::dot(offset, forward);
  position = centre + offset - forward * std::max(0.0f, fit - offsetDistance);
  return true;
}

void MultiTargetCamera::SnapToTargets() {
  glm::vec3 goal;
  if (!DesiredPosition(goal)) return;
  velocity_ = glm::vec3(0);
  transform().SetPosition(goal);
}

void MultiTargetCamera::LateUpdate() {
  glm::vec3 goal;
  if (!DesiredPosition(goal)) return;
  transform().SetPosition(SmoothDamp(transform().position(), goal, velocity_, smoothTime, Time::deltaTime));
}

}  // namespace platform
