#pragma once
// RotateAroundSelf: turns steadily about an axis, its own or the world's.
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace tovarn {

class RotateAroundSelf : public platform::Component {
 public:
  float rotSpeed = 90;  // degrees a second
  glm::vec3 axis{0, 1, 0};
  bool useLocal = true;

  void Update() override;
};

}  // namespace tovarn
