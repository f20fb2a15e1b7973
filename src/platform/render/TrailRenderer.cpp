/*
 * Records where a moving object has been and draws the path as a ribbon. Advance drops old points
 * and adds new ones, changing the list that AddToFrame then only reads. AddToFrame works on a
 * copy, so the live head it appends is never stored.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/FrameBuilder.h"

namespace platform {

int TrailRenderer::GetPositions(std::vector<glm::vec3>& positions) const {
  positions.clear();
  for (const Point& point : points_) positions.push_back(point.position);
  return positionCount();
}

void TrailRenderer::AddPosition(const glm::vec3& position) { points_.push_back({position, Time::time}); }

void TrailRenderer::Advance(float) {
  const double now = Time::time;
  // Points are stored in order of birth, so the first one still young enough ends the expired run;
  // if none is, the whole list goes.
  const auto expired =
      std::find_if(points_.begin(), points_.end(), [&](const Point& point) { return now - point.born <= time; });
  points_.erase(points_.begin(), expired);
  if (!emitting) return;
  const glm::vec3 head = transform().position();
  if (points_.empty() || glm::distance(points_.back().position, head) >= minVertexDistance) AddPosition(head);
}

void TrailRenderer::AddToFrame(FrameBuilder& builder) const {
  if (points_.empty()) return;
  std::vector<glm::vec3> positions;
  GetPositions(positions);
  // Joins the band to the object while it is still within minVertexDistance of the last point; an
  // equal position would only add a zero-length piece.
  if (emitting && positions.back() != transform().position()) positions.push_back(transform().position());
  // A band needs two points, and the division by size minus one below relies on it.
  if (positions.size() < 2) return;

  const std::shared_ptr<Material> shared = sharedMaterial();
  const Color tint = shared ? EffectiveColor(*shared) : Color::White();
  std::vector<float> widths(positions.size());
  std::vector<glm::vec4> colors(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    // With five positions, index 1 gives 0.25: a quarter of the way from the end values to the
    // start values.
    const float toHead = static_cast<float>(i) / static_cast<float>(positions.size() - 1);  // 0 tail, 1 head
    widths[i] = glm::mix(endWidth, startWidth, toHead);
    colors[i] = Lerp(endColor, startColor, toHead).ToVec4() * tint.ToVec4();
  }
  builder.BeginBatch(shared.get(), false, sortingOrder, positions[positions.size() / 2]);
  AddRibbon(builder, positions, widths, colors);
  builder.EndBatch();
}

}  // namespace platform
