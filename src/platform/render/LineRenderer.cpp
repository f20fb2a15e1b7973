/*
 * Turns the stored points into one ribbon batch, with widths and colours blended from start to
 * end.
 */
#include "platform/render/LineRenderer.h"

#include "platform/Transform.h"
#include "platform/render/FrameBuilder.h"

namespace platform {

void LineRenderer::AddToFrame(FrameBuilder& builder) const {
  // Besides needing a direction, a band of fewer than two points would make the divisor for t zero
  // or wrap it around.
  if (positions_.size() < 2) return;
  std::vector<glm::vec3> points = positions_;
  if (!useWorldSpace)
    for (glm::vec3& point : points) point = transform().TransformPoint(point);
  const std::shared_ptr<Material> shared = sharedMaterial();
  const Color tint = shared ? EffectiveColor(*shared) : Color::White();
  std::vector<float> widths(points.size());
  std::vector<glm::vec4> colors(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    // t follows the index, not the distance: with 5 points the third gets 2 / 4 = 0.5 however
    // unevenly they are spaced.
    const float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
    widths[i] = glm::mix(startWidth, endWidth, t);
    colors[i] = Lerp(startColor, endColor, t).ToVec4() * tint.ToVec4();
  }
  builder.BeginBatch(shared.get(), false, sortingOrder, points[points.size() / 2]);
  AddRibbon(builder, points, widths, colors, loop);
  builder.EndBatch();
}

}  // namespace platform
