#pragma once
// Ray: an origin and a unit direction, made by cameras and used by physics queries.
#include <glm/glm.hpp>

namespace platform {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0, 0, 1};

  Ray() = default;
  Ray(const glm::vec3& from, const glm::vec3& towards) : origin(from), direction(glm::normalize(towards)) {}
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
