#pragma once
// Texture: an RGBA8 image kept on the CPU. The GL renderer uploads it when `version` changes;
// the null renderer never looks at it. Render targets are textures whose pixels the renderer
// fills on request (read back).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Resources.h"

namespace platform {

class Texture : public Asset {
 public:
  Texture() = default;
  Texture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 255) {}

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // rows bottom to top, 4 bytes a pixel
  unsigned version = 0;         // bump after editing pixels
  bool isRenderTarget = false;
  bool filterLinear = true;

  void MarkChanged() { ++version; }
};

}  // namespace platform
