#pragma once
// PropellerComponent: a rotor of a blueprint. A vertical rotor gives lift, a horizontal one
// thrust; the fight decides from the joint graph which rotors a character is joined to.
#include <glm/glm.hpp>

#include "model/SpawningObjectComponent.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace vendaloo {

class PropellerComponent : public SpawningObjectComponent {
 public:
  glm::vec3 rotatingAxis{0, 1, 0};                  // local spin axis of the blades
  platform::Ref<platform::Transform> rotatingPart;  // the blades
  float addRotIfPressed = 0;                        // spin added while the finger is down
  bool isHorisontal = false;                        // true: thrust; false: lift
  glm::vec3 lastPos{0.0f};
};

}  // namespace vendaloo
