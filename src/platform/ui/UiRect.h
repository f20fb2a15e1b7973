/*
 * Stores a rectangle as a corner and a size, and derives its edges, containment and intersection
 * from them.
 */
#pragma once
// UiRect: an axis-aligned rectangle, x and y its lower left corner.
#include <algorithm>
#include <glm/glm.hpp>

namespace platform {

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // All four edges count as inside, so a point on a shared edge belongs to both rectangles.
  bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool empty() const { return width <= 0 || height <= 0; }

  static UiRect MinMax(const glm::vec2& lo, const glm::vec2& hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  // Raising hi to at least lo keeps the size from going negative. For x spans 0 to 10 and 20 to
  // 30, lo is 20 and hi goes from 10 to 20: width 0, which empty() reports.
  UiRect Intersect(const UiRect& other) const {
    const glm::vec2 lo = glm::max(min(), other.min()), hi = glm::min(max(), other.max());
    return MinMax(lo, glm::max(lo, hi));
  }
  bool operator==(const UiRect&) const = default;
};

}  // namespace platform
