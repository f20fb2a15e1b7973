/*
 * Turns the object each frame by an angle scaled with frame time.
 */
#include "framework/utilities/RotateAroundSelf.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/Time.h"
#include "platform/Transform.h"

namespace tovarn {

void RotateAroundSelf::Update() {
  // A zero axis cannot be normalized.
  if (glm::length(axis) == 0) return;
  const glm::quat turn = glm::angleAxis(glm::radians(rotSpeed * platform::Time::deltaTime), glm::normalize(axis));
  if (useLocal) {
    // Multiplying on the right turns about the object's own axis, on the left about the world's.
    transform().SetLocalRotation(transform().localRotation() * turn);
  } else {
    transform().SetRotation(turn * transform().rotation());
  }
}

}  // namespace tovarn
