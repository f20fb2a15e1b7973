#pragma once
// TrailRenderer: a camera-facing band behind its moving object. While emitting, a point is
// recorded each frame the object has moved at least minVertexDistance from the last one; points
// older than `time` seconds of game time fall off the tail. The band is drawn from the oldest
// point to the newest and on to where the object is now.
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

class TrailRenderer : public Renderer {
 public:
  float time = 5;  // seconds a point lives
  float minVertexDistance = 0.1f;
  float startWidth = 1;  // at the head (newest end)
  float endWidth = 1;    // at the tail
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool emitting = true;

  int positionCount() const { return static_cast<int>(points_.size()); }
  glm::vec3 GetPosition(int index) const { return points_.at(static_cast<size_t>(index)).position; }
  int GetPositions(std::vector<glm::vec3>& positions) const;  // oldest first; returns the count
  void AddPosition(const glm::vec3& position);
  void Clear() { points_.clear(); }

  void Advance(float deltaTime) override;
  void AddToFrame(FrameBuilder& builder) const override;

 private:
  struct Point {
    glm::vec3 position;
    double born;
  };
  std::vector<Point> points_;  // oldest first
};

}  // namespace platform
