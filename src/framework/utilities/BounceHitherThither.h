#pragma once
// BounceHitherThither: moves away from its start along a direction and back, easing at both ends.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace tovarn {

class BounceHitherThither : public platform::Component {
 public:
  float maxDisplacement = 1;
  float speed = 1;
  glm::vec3 dir{0, 1, 0};

  void Awake() override;
  void Update() override;

  float t = 0;
  glm::vec3 startLPos{0.0f};
  bool movingAway = true;
};

}  // namespace tovarn
