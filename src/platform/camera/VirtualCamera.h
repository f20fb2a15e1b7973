#pragma once
// VirtualCamera: a camera pose without a renderer. With a follow target it keeps its transform
// at the target's position plus `followOffset` (world axes), keeping its authored rotation.
// A MultiTargetCamera on the same object frames it instead while it has targets: two smoothed
// moves of one transform would settle half way between them.
// A CameraBrain moves the real camera to the pose of its active virtual camera.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {

struct CameraPose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;
};

class VirtualCamera : public Component {
 public:
  glm::vec3 followOffset{0, 0, -10};
  float followSmoothTime = 0;  // seconds; 0 follows rigidly
  float fieldOfView = 60;      // vertical, degrees

  // Before the brain, after the components that move the targets.
  int StartPriority() const override { return 900; }

  void SetFollow(Transform* target);
  Transform* follow() const { return follow_.Get(); }

  CameraPose pose() const;
  void LateUpdate() override;

 private:
  Ref<Transform> follow_;
  glm::vec3 velocity_{0};
};

}  // namespace platform
