#pragma once
// Shapes for pictures drawn in code, as signed distances: negative inside, zero on the outline.
#include <algorithm>
#include <glm/glm.hpp>

namespace platform {

// How much of a pixel a shape covers, from its distance in pixels: a one-pixel soft edge.
inline float Coverage(float pixels) { return std::clamp(0.5f - pixels, 0.0f, 1.0f); }

// A box centred on the origin with half size `half` and corners rounded by `radius`.
inline float RoundedBox(glm::vec2 p, glm::vec2 half, float radius) {
  const glm::vec2 q = glm::abs(p) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

}  // namespace platform
