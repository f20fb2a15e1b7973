#pragma once
// MultiTargetCamera: keeps a list of targets in view. Each late update it aims its transform at
// the centre of the targets plus `offset`, backing off along its own view axis until the
// targets (with `padding`) fit the field of view, and moves there smoothly.
// The rotation is left as authored. A Camera on the same object gives the field of view and
// aspect; without one, fieldOfView and the screen's aspect are used.
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {

class MultiTargetCamera : public Component {
 public:
  glm::vec3 offset{0, 0, -10};  // from the targets' centre, world axes
  float padding = 1;            // world units kept free around the targets
  float smoothTime = 0.3f;      // seconds; 0 snaps
  float fieldOfView = 60;       // vertical, degrees, when the object has no Camera

  // After every other component, so it sees where the targets went this frame.
  int StartPriority() const override { return 900; }

  void SetTargets(const std::vector<Transform*>& targets);
  void AddTarget(Transform& target);
  void RemoveTarget(const Transform& target);
  void ClearTargets() { targets_.clear(); }
  std::vector<Transform*> targets() const;  // the live ones

  // Where the camera heads for; false when no target is left.
  bool DesiredPosition(glm::vec3& position) const;
  void SnapToTargets();
  void LateUpdate() override;

 private:
  void ViewAngles(float& halfVerticalTan, float& halfHorizontalTan) const;

  std::vector<Ref<Transform>> targets_;
  glm::vec3 velocity_{0};
};

}  // namespace platform
