#pragma once
// SpriteRenderer: a sprite on a quad in its object's x-y plane, centred, sprite.size() /
// pixelsPerUnit world units large, drawn in the transparent pass.
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  void AddToFrame(FrameBuilder& builder) const override;
};

}  // namespace platform
