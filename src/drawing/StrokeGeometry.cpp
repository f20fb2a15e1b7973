/*
 * Turns touch points into grid cells, zone hits, ink costs and ball positions, keeping nothing
 * between calls. InkForLength and CreatBallsPositions both need a positive spacing, which
 * CheckedBallSpacing establishes beforehand. The zone test goes from cheap to costly: rejection on
 * one axis, then the end points, then the six faces.
 */
#include "drawing/StrokeGeometry.h"

#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vendaloo {

// With gridScale 2, an x of 1.25 scales to 2.5 and gives 2, while 1.75 scales to 3.5 and gives 4.
glm::vec3 GridKey(const glm::vec3& point, float gridScale) {
  // nearbyint rounds in the default mode, to nearest with ties to even.
  return {std::nearbyint(point.x * gridScale), std::nearbyint(point.y * gridScale), 0.0f};
}

namespace {

bool StrictlyInside(const glm::vec3& point, const glm::vec3& low, const glm::vec3& high) {
  // The negated comparison makes a NaN coordinate count as outside.
  for (int axis = 0; axis < 3; ++axis)
    if (!(low[axis] < point[axis] && point[axis] < high[axis])) return false;
  return true;
}

// Only a quick rejection: ends that lie outside on different axes get past it, and the face tests
// decide.
bool BothOutsideOnOneAxis(const glm::vec3& a, const glm::vec3& b, const glm::vec3& low, const glm::vec3& high) {
  for (int axis = 0; axis < 3; ++axis) {
    if (a[axis] < low[axis] && b[axis] < low[axis]) return true;
    if (a[axis] > high[axis] && b[axis] > high[axis]) return true;
  }
  return false;
}

// Does the segment cross the face plane axis = plane at a point strictly inside the box on
// the two other axes?
bool CrossesFace(int axis, float plane, const glm::vec3& from, const glm::vec3& to, const glm::vec3& low,
                 const glm::vec3& high) {
  const float d1 = from[axis] - plane;
  const float d2 = to[axis] - plane;
  // A product of zero or more means both ends are on one side or one lies on the plane. Past this
  // line the signs differ, so the division below cannot be by zero.
  if (d1 == d2 || d1 * d2 >= 0) return false;
  // The fraction is the share of the way to the plane: d1 = -1 and d2 = 3 give 1 / 4, a quarter of
  // the way along the segment.
  const glm::vec3 hit = from + (to - from) * (-d1 / (d2 - d1));
  for (int other = 0; other < 3; ++other) {
    if (other == axis) continue;
    if (!(low[other] < hit[other] && hit[other] < high[other])) return false;
  }
  return true;
}

}  // namespace

bool CheckBoxAndLineIntersection(const glm::vec3& zonePosition, const glm::vec3& zoneSize, const glm::vec3& prevPoint,
                                 const glm::vec3& newPoint) {
  const glm::vec3 low = zonePosition - zoneSize * 0.5f;
  const glm::vec3 high = zonePosition + zoneSize * 0.5f;
  if (BothOutsideOnOneAxis(prevPoint, newPoint, low, high)) return false;
  // Once this fails, both ends are outside or on the surface, so the segment can only meet the
  // inside by passing through a face.
  if (StrictlyInside(prevPoint, low, high) || StrictlyInside(newPoint, low, high)) return true;
  const std::array<std::pair<int, float>, 6> faces{
      {{0, low.x}, {1, low.y}, {2, low.z}, {0, high.x}, {1, high.y}, {2, high.z}}};
  for (const auto& [axis, plane] : faces)
    if (CrossesFace(axis, plane, prevPoint, newPoint, low, high)) return true;
  return false;
}

float PolylineLengthFrom(const std::vector<glm::vec3>& positions, int from) {
  float length = 0;
  // Each step looks back one position, so the index starts at 1 at the lowest. With four
  // positions, from = 2 sums the last two segments, and a from past the end gives 0.
  for (size_t i = static_cast<size_t>(std::max(from, 1)); i < positions.size(); ++i)
    length += glm::distance(positions[i - 1], positions[i]);
  return length;
}

float CheckedBallSpacing(float ballSize, float densityMultiplier, const std::string& ballTemplate) {
  const float spacing = ballSize * densityMultiplier;
  if (std::isfinite(spacing) && spacing > 0) return spacing;
  throw std::invalid_argument("Ball spacing must be a positive finite number: the scale of ball template \"" +
                              ballTemplate + "\" is " + std::to_string(ballSize) +
                              " and DrawingSystem.ballRadiusMultiForDensity is " + std::to_string(densityMultiplier));
}

int InkForLength(float length, float spacing) {
  assert(spacing > 0);
  // Length 1 at spacing 0.3 gives 3.33, so 3 balls. The limit is compared as a double first,
  // because converting an out-of-range value to int is undefined.
  const double balls = static_cast<double>(length) / spacing;
  return balls < static_cast<double>(std::numeric_limits<int>::max()) ? static_cast<int>(balls)
                                                                      : std::numeric_limits<int>::max();
}

std::vector<glm::vec3> CreatBallsPositions(const std::vector<glm::vec3>& positions, float spacing) {
  std::vector<glm::vec3> result;
  assert(spacing > 0);
  // Still needed where assert is compiled out: with zero spacing the loop below would never use up
  // sum.
  if (positions.empty() || !(spacing > 0)) return result;
  glm::vec3 cursor = positions[0];
  float sum = 0;
  for (size_t i = 0; i + 1 < positions.size(); ++i) {
    const glm::vec3& target = positions[i + 1];
    // Length left over from one segment carries into the next. With spacing 1 and points at x = 0,
    // 2.5 and 4, the first segment places balls at 1 and 2 and leaves 0.5; the second raises that
    // to 2 and places one at 3. The remaining 1 is not greater than the spacing, so the walk stops
    // there.
    sum += glm::distance(positions[i], target);
    while (sum > spacing) {
      // A stroke that doubles back can leave the cursor exactly on the target; step along
      // the segment then instead of normalising a zero vector into NaN.
      const glm::vec3 heading = cursor == target ? target - positions[i] : target - cursor;
      cursor += glm::normalize(heading) * spacing;
      result.push_back(cursor);
      sum -= spacing;
    }
  }
  return result;
}

}  // namespace vendaloo
