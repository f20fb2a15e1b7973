/*
 * Turns a widget's local rectangles and triangles into screen geometry and appends it to the draw
 * list. Begin stores the matrix, alpha and clip that the following calls read, so without it a
 * widget would draw with the previous one's state.
 */
#include "platform/ui/UiPainter.h"

namespace platform {

void UiPainter::Begin(const glm::mat4& localToScreen, float alpha, const std::optional<UiRect>& clip) {
  world_ = localToScreen;
  alpha_ = alpha;
  clip_ = glm::vec4(0);
  clippedAway_ = false;
  if (!clip) return;
  // A zero-sized clip means "no clip" to the renderer, so an empty one skips drawing instead.
  clippedAway_ = clip->empty();
  clip_ = {clip->x, clip->y, clip->width, clip->height};
}

void UiPainter::Rect(const UiRect& local, const glm::vec4& uv, const Color& color, const Texture* texture,
                     bool alphaTexture) {
  const Color tinted = color.WithAlpha(color.a * alpha_);
  if (Hidden(tinted.a) || local.width == 0 || local.height == 0) return;
  const glm::vec2 corners[4] = {ToScreen(local.min()), ToScreen({local.xMax(), local.yMin()}), ToScreen(local.max()),
                                ToScreen({local.xMin(), local.yMax()})};
  // Same order as the corners: lower left, lower right, upper right, upper left.
  const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
  list_.AddQuad(corners, uvs, tinted, texture, alphaTexture, clip_);
}

void UiPainter::Triangles(const std::vector<UiVertex>& local, const Texture* texture, bool alphaTexture) {
  if (Hidden(alpha_) || local.empty()) return;
  // Works on a copy, so the widget's own vertices stay in local space and the buffer's storage is
  // reused.
  screen_.assign(local.begin(), local.end());
  for (UiVertex& vertex : screen_) {
    vertex.position = ToScreen(vertex.position);
    vertex.color.w *= alpha_;
  }
  list_.AddTriangles(screen_, texture, alphaTexture, clip_);
}

}  // namespace platform
