#pragma once
// Sprite: a rectangle of a texture, in texture pixels, shown by UI images and sprite renderers.
#include <glm/glm.hpp>
#include <memory>

#include "platform/render/Texture.h"

namespace platform {

class Sprite : public Asset {
 public:
  std::shared_ptr<Texture> texture;
  glm::vec4 rect{0, 0, 0, 0};    // x, y, width, height in texture pixels, origin bottom left
  glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top for sliced drawing
  float pixelsPerUnit = 100;

  glm::vec2 size() const { return {rect.z, rect.w}; }
};

}  // namespace platform
