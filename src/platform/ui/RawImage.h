#pragma once
// RawImage: shows a whole texture (or a part of it, `uvRect`), such as a camera's render target.
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace platform {

class RawImage : public Graphic {
 public:
  const Texture* texture = nullptr;  // nullptr draws plain colour
  glm::vec4 uvRect{0, 0, 1, 1};      // x, y, width, height in 0..1

  void Paint(UiPainter& painter) override;
};

}  // namespace platform
