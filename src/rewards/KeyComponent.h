#pragma once
// KeyComponent: the key that hangs in the fight on every second level. It turns to the camera
// and bobs while it waits; Activate hides it, stops its glow and plays the pick-up burst.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class ParticleSystem;
class SpriteRenderer;
}  // namespace platform

namespace vendaloo {

class KeyComponent : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::ParticleSystem> glowVFX;
  platform::Ref<platform::ParticleSystem> activateVFX;
  platform::Ref<platform::SpriteRenderer> spriteRenderer;
  float bobHeight = 0.15f;  // metres either way
  float bobPeriod = 1.6f;   // seconds

  bool wasActivated = false;

  // Once; later calls do nothing.
  void Activate();

  void Start() override;
  void LateUpdate() override;

 private:
  glm::vec3 restLocalPosition_{0};
  float age_ = 0;
};

}  // namespace vendaloo
