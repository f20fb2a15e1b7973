/*
 * Moves the object along its direction each frame, mirroring that direction when the next step
 * would leave the sphere.
 */
#include "framework/utilities/Oscillator.h"

#include "platform/Time.h"
#include "platform/Transform.h"

namespace tovarn {

void Oscillator::Update() {
  const glm::vec3 position = transform().localPosition();
  const float step = speed * platform::Time::deltaTime;
  if (glm::length(position + dir * step) > maxR && glm::length(position) > 0 && glm::length(dir) > 0) {
    const glm::vec3 d = glm::normalize(dir);
    const glm::vec3 n = glm::normalize(position);
    // Moving straight out, d = n = (1,0,0) gives (-1,0,0). The result has unit length.
    dir = d - 2 * glm::dot(d, n) * n;
  }
  transform().SetLocalPosition(position + dir * step);
}

}  // namespace tovarn
