#pragma once
// LineRenderer: a camera-facing band through a list of points, in world space or in its
// object's local space; `loop` joins the last point back to the first.
#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }
  glm::vec3 GetPosition(int index) const { return positions_.at(static_cast<size_t>(index)); }
  void SetPosition(int index, const glm::vec3& position) { positions_.at(static_cast<size_t>(index)) = position; }
  void SetPositions(const std::vector<glm::vec3>& positions) { positions_ = positions; }
  const std::vector<glm::vec3>& positions() const { return positions_; }

  void AddToFrame(FrameBuilder& builder) const override;

 private:
  std::vector<glm::vec3> positions_;
};

}  // namespace platform
