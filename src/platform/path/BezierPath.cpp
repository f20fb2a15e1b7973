/*
 * Builds a chain of cubic Bezier segments from anchors or explicit control points and answers
 * point, direction and rotation queries by world distance along it. A query wraps its distance,
 * finds the segment and t in a table of sampled arc lengths, and evaluates the curve there. Bake
 * fills that table on demand and keeps it until new control points are set or the transform's
 * version changes, so even const calls may rewrite the samples.
 */
#include "platform/path/BezierPath.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Transform.h"

namespace platform {

namespace {

constexpr int kSamplesPerSegment = 64;

glm::vec3 Cubic(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, float t) {
  const float u = 1 - t;
  return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// The derivative of Cubic by t. It is not unit length, and it is zero at an end whose handle sits
// on its anchor.
glm::vec3 CubicTangent(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, float t) {
  const float u = 1 - t;
  return 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c);
}

}  // namespace

void BezierPath::SetAnchors(const std::vector<glm::vec3>& anchors, bool closed) {
  const int count = static_cast<int>(anchors.size());
  std::vector<glm::vec3> points;
  if (count >= 2) {
    // Wraps indices both ways, as a closed path needs: with 4 anchors, -1 gives 3 and 4 gives 0.
    auto anchor = [&](int i) { return anchors[static_cast<size_t>((i % count + count) % count)]; };
    // Catmull-Rom tangents; an open path's ends point at their only neighbour.
    auto tangent = [&](int i) {
      if (!closed && i == 0) return (anchor(1) - anchor(0)) * 0.5f;
      if (!closed && i == count - 1) return (anchor(count - 1) - anchor(count - 2)) * 0.5f;
      return (anchor(i + 1) - anchor(i - 1)) * 0.5f;
    };
    const int segments = closed ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
      points.push_back(anchor(i));
      // A cubic leaves its start with derivative 3 * (b - a), so the handle sits a third of the
      // tangent away. For open anchors at x = 0, 2, 4 the first segment is 0, 0.33, 1.33, 2.
      points.push_back(anchor(i) + tangent(i) / 3.0f);
      points.push_back(anchor(i + 1) - tangent(i + 1) / 3.0f);
    }
    if (!closed) points.push_back(anchor(count - 1));
  }
  // Three anchors give 7 points open and 9 closed. Fewer than two give an empty list, which clears
  // the path.
  SetControlPoints(points, closed);
}

bool BezierPath::SetControlPoints(const std::vector<glm::vec3>& points, bool closed) {
  const size_t n = points.size();
  // A refused list leaves the previous path in place; an empty one is accepted.
  const bool whole = closed ? (n >= 3 && n % 3 == 0) : (n >= 4 && n % 3 == 1);
  if (!whole && n != 0) {
    Log::Error(Format("Bezier path with {0} control points does not make whole segments", {std::to_string(n)}));
    return false;
  }
  points_ = points;
  closed_ = closed;
  // New points do not change the transform's version, so the table must be dropped here.
  baked_ = false;
  return true;
}

int BezierPath::segmentCount() const {
  return static_cast<int>(closed_ ? points_.size() / 3 : (points_.empty() ? 0 : (points_.size() - 1) / 3));
}

glm::vec3 BezierPath::LocalPoint(int segment, float t) const {
  const size_t i = static_cast<size_t>(segment) * 3;
  // On a closed path the last segment wraps to the first anchor: with 9 points, segment 2 starts
  // at 6 and ends at 9 % 9 = 0. The path must not be empty.
  const glm::vec3& end = points_[(i + 3) % points_.size()];
  return Cubic(points_[i], points_[i + 1], points_[i + 2], end, t);
}

glm::vec3 BezierPath::LocalTangent(int segment, float t) const {
  const size_t i = static_cast<size_t>(segment) * 3;
  const glm::vec3& end = points_[(i + 3) % points_.size()];
  return CubicTangent(points_[i], points_[i + 1], points_[i + 2], end, t);
}

void BezierPath::Bake() const {
  const unsigned long long version = transform().version();
  if (baked_ && version == bakedVersion_) return;
  // Set before the early return, so an empty path is not baked again on each call.
  baked_ = true;
  bakedVersion_ = version;
  samples_.clear();
  const int segments = segmentCount();
  if (segments == 0) return;
  samples_.reserve(static_cast<size_t>(segments * kSamplesPerSegment + 1));
  float distance = 0;
  // Points are transformed before measuring, so the object's scale counts towards the length.
  glm::vec3 previous = transform().TransformPoint(LocalPoint(0, 0));
  samples_.push_back({0, 0, 0});
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      const float t = static_cast<float>(k) / kSamplesPerSegment;
      const glm::vec3 point = transform().TransformPoint(LocalPoint(s, t));
      distance += glm::distance(previous, point);
      previous = point;
      samples_.push_back({distance, s, t});
    }
  }
}

float BezierPath::length() const {
  Bake();
  return samples_.empty() ? 0 : samples_.back().distance;
}

float BezierPath::Wrap(float distance) const {
  const float total = length();
  if (total <= 0) return 0;
  // The exact total is kept, so an open path's end does not jump to its start. With a length of
  // 10, 12 gives 2 and -3 gives 7.
  if (distance >= 0 && distance <= total) return distance;
  const float wrapped = std::fmod(distance, total);
  return wrapped < 0 ? wrapped + total : wrapped;
}

BezierPath::Location BezierPath::Locate(float distance) const {
  Bake();
  const float d = Wrap(distance);
  // Finds the first sample at or beyond d; t is then interpolated from the sample before it. With
  // samples at 2 and 4, d = 3 lies halfway between their t values.
  auto after = std::lower_bound(samples_.begin(), samples_.end(), d,
                                [](const Sample& s, float value) { return s.distance < value; });
  if (after == samples_.begin()) return {0, 0};
  if (after == samples_.end()) return {samples_.back().segment, 1};
  const Sample& b = *after;
  const Sample& a = *(after - 1);
  const float span = b.distance - a.distance;
  // Coinciding samples have no span, and dividing by it would fail.
  const float f = span > 0 ? (d - a.distance) / span : 0;
  const float startT = a.segment == b.segment ? a.t : 0;  // a sample at t = 1 starts the next segment at 0
  return {b.segment, startT + (b.t - startT) * f};
}

glm::vec3 BezierPath::GetPointAtDistance(float distance) const {
  if (segmentCount() == 0) return transform().position();
  const Location at = Locate(distance);
  return transform().TransformPoint(LocalPoint(at.segment, at.t));
}

glm::vec3 BezierPath::GetDirectionAtDistance(float distance) const {
  if (segmentCount() == 0) return transform().forward();
  const Location at = Locate(distance);
  const glm::vec3 tangent = transform().TransformDirection(LocalTangent(at.segment, at.t));
  const float size = glm::length(tangent);
  // A vanishing tangent has no direction, so the object's forward stands in.
  return size > 1e-6f ? tangent / size : transform().forward();
}

glm::quat BezierPath::GetRotationAtDistance(float distance) const {
  const glm::vec3 forward = GetDirectionAtDistance(distance);
  // `up` must not be zero, or normalizing it gives no usable axis.
  glm::vec3 upAxis = glm::normalize(up);
  // A tangent along the up axis has no roll of its own; borrow the path's own y axis for it.
  if (std::abs(glm::dot(forward, upAxis)) > 0.999f) upAxis = transform().up();
  return glm::quatLookAtLH(forward, upAxis);
}

}  // namespace platform
