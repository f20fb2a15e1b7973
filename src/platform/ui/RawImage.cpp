/*
 * Paints the widget's rectangle, first converting uvRect from origin and size to two corners.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void RawImage::Paint(UiPainter& painter) {
  const glm::vec4 uv(uvRect.x, uvRect.y, uvRect.x + uvRect.z, uvRect.y + uvRect.w);
  painter.Rect(rectTransform().rect(), uv, drawColor(), texture);
}

}  // namespace platform
