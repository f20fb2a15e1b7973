#pragma once
// EnemieTargetingSystem: while the first enemy is off screen, an arrow on the screen's edge
// points to it.
#include <glm/glm.hpp>

#include "framework/screens/GameUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
class MultiTargetCamera;
class RectTransform;
}  // namespace platform

namespace vendaloo {

class EnemieTargetingSystem : public tovarn::GameSystemWithScreen<tovarn::GameUIScreen>, public tovarn::IUpdating {
 public:
  // Scene data.
  glm::vec3 offset{0, 0.5f, 0};
  platform::Ref<platform::MultiTargetCamera> _cameraMultiTarget;

  void OnUpdate() override;

  // How far the arrow's disc and turning tip reach from its centre, in screen pixels.
  static float Reach(platform::GameObject& arrow, platform::RectTransform* turning);
};

}  // namespace vendaloo
