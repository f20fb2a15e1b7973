#pragma once
// UiPainter: how a widget puts its geometry into the frame's UiDrawList. The widget works in
// its own space (relative to its pivot); the painter maps to screen pixels, applies the alpha of
// the canvas groups above it and the clip of the masks above it.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/Color.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/UiRect.h"

namespace platform {

class UiPainter {
 public:
  explicit UiPainter(UiDrawList& list) : list_(list) {}

  // Set by the UI module before each widget paints.
  void Begin(const glm::mat4& localToScreen, float alpha, const std::optional<UiRect>& clip);

  // A rectangle with a texture rectangle (uv min and max; 0..1, origin bottom left).
  void Rect(const UiRect& local, const glm::vec4& uv, const Color& color, const Texture* texture = nullptr,
            bool alphaTexture = false);
  // Triangles in local space, three vertices each.
  void Triangles(const std::vector<UiVertex>& local, const Texture* texture = nullptr, bool alphaTexture = false);

  float alpha() const { return alpha_; }
  UiDrawList& list() { return list_; }

 private:
  glm::vec2 ToScreen(const glm::vec2& local) const { return glm::vec2(world_ * glm::vec4(local, 0, 1)); }
  bool Hidden(float alpha) const { return clippedAway_ || alpha <= 0.0f; }

  UiDrawList& list_;
  glm::mat4 world_{1.0f};
  float alpha_ = 1;
  std::vector<UiVertex> screen_;  // reused from widget to widget
  glm::vec4 clip_{0, 0, 0, 0};
  bool clippedAway_ = false;
};

}  // namespace platform
