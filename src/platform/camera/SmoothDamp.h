#pragma once
// SmoothDamp: a critically damped spring towards a moving goal, stable at any frame time.
// `smoothTime` is about the time it takes to close most of the gap; 0 or less snaps.
#include <glm/glm.hpp>

namespace platform {

inline glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& goal, glm::vec3& velocity, float smoothTime,
                            float deltaTime) {
  if (smoothTime <= 0) {
    velocity = glm::vec3(0);
    return goal;
  }
  if (deltaTime <= 0) return current;
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);  // exp(-x), Pade
  const glm::vec3 change = current - goal;
  const glm::vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  return goal + (change + temp) * decay;
}

}  // namespace platform
