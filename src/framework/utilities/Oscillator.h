#pragma once
// Oscillator: drifts within a sphere of radius maxR around its parent, bouncing off the edge.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace tovarn {

class Oscillator : public platform::Component {
 public:
  float speed = 1;
  float maxR = 1;
  glm::vec3 dir{1, 0, 0};

  void Update() override;
};

}  // namespace tovarn
