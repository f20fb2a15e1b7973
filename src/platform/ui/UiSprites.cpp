/*
 * Draws sprites by evaluating a shape function at each pixel centre and writing the result to the
 * alpha channel. A public function looks its key up in one cache; on a miss, Paint reserves a
 * block in the shared atlas, or makes a separate texture when none fits, and fills it. Cache and
 * atlas are function statics, so a returned sprite pointer stays valid until the program shuts
 * down.
 */
#include "platform/ui/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/render/SignedDistance.h"

namespace platform {

namespace {

// Alpha from a distance function: negative inside, one pixel of antialiasing at the edge.
using Coverage = std::function<float(float x, float y)>;

// The sprites share one atlas, so a widget made of several of them is one draw call.
class SpriteAtlas {
 public:
  static constexpr int kSize = 1024;
  static constexpr int kGap = 2;  // transparent pixels between sprites, so filtering never bleeds

  // Where a width x height block fits, or false when the atlas is full.
  bool Reserve(int width, int height, glm::ivec2& at) {
    if (width + kGap > kSize || height + kGap > kSize) return false;
    // Blocks fill a row from left to right, and a new row starts below the tallest block so far. A
    // first block of 60 x 60 at (2, 2) moves the cursor to x 64 and sets rowHeight_ to 62, so the
    // next row starts at y 64.
    if (cursor_.x + width + kGap > kSize) {
      cursor_ = {kGap, cursor_.y + rowHeight_};
      rowHeight_ = 0;
    }
    if (cursor_.y + height + kGap > kSize) return false;
    at = cursor_;
    cursor_.x += width + kGap;
    rowHeight_ = std::max(rowHeight_, height + kGap);
    return true;
  }
  const std::shared_ptr<Texture>& texture() {
    if (!texture_) {
      texture_ = std::make_shared<Texture>(kSize, kSize);
      // Clears every fourth byte, the alpha, so the gaps and unused space are transparent.
      for (size_t i = 3; i < texture_->pixels.size(); i += 4) texture_->pixels[i] = 0;
    }
    return texture_;
  }

 private:
  std::shared_ptr<Texture> texture_;
  glm::ivec2 cursor_{kGap, kGap};
  int rowHeight_ = 0;
};

SpriteAtlas& Atlas() {
  static SpriteAtlas atlas;
  return atlas;
}

std::unique_ptr<Sprite> Paint(int width, int height, const glm::vec4& border, const Coverage& coverage) {
  // Stays zero when Reserve fails, so the same pixel arithmetic works for a separate texture.
  glm::ivec2 at(0);
  std::shared_ptr<Texture> texture;
  if (Atlas().Reserve(width, height, at)) {
    texture = Atlas().texture();
  } else {
    texture = std::make_shared<Texture>(width, height);  // too big for what is left: a texture of its own
  }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The half-pixel offset samples the pixel's centre rather than its corner.
      const float alpha = std::clamp(coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
      const size_t pixel = static_cast<size_t>(at.y + y) * texture->width + at.x + x;
      texture->pixels[pixel * 4 + 3] = static_cast<uint8_t>(std::lround(alpha * 255));
    }
  // Earlier sprites may already be drawing from this atlas, so it is marked after every new block.
  texture->MarkChanged();
  auto sprite = std::make_unique<Sprite>();
  sprite->texture = texture;
  sprite->rect = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(width),
                  static_cast<float>(height)};
  sprite->border = border;
  return sprite;
}

// Signed distance from a point to a rounded box centred at c with half size h and corner r.
float RoundedBoxDistance(float x, float y, float cx, float cy, float hx, float hy, float r) {
  return RoundedBox({x - cx, y - cy}, {hx, hy}, r);
}

const Sprite* Cached(const std::string& key, const std::function<std::unique_ptr<Sprite>()>& make) {
  static std::map<std::string, std::unique_ptr<Sprite>> cache;
  // A missing key creates an empty slot, which is then filled. The map owns the sprite through a
  // pointer, so its address survives later insertions.
  auto& slot = cache[key];
  if (!slot) slot = make();
  return slot.get();
}

}  // namespace

const Sprite* UiSprites::RoundedRect(int radius) {
  radius = std::max(radius, 1);
  return Cached("rounded" + std::to_string(radius), [radius] {
    // For radius 28 the sprite is 60 pixels wide, with borders of 30 that meet in the middle. The
    // box has half size 29, which leaves a one-pixel margin for the soft edge.
    const int size = 2 * radius + 4;
    const float half = size / 2.0f;
    const float edge = static_cast<float>(radius + 2);
    return Paint(size, size, glm::vec4(edge), [=](float x, float y) {
      // Coverage is 0.5 on the outline, 1 from half a pixel inside and 0 from half a pixel
      // outside.
      return 0.5f - RoundedBoxDistance(x, y, half, half, half - 1, half - 1, static_cast<float>(radius));
    });
  });
}

const Sprite* UiSprites::Shadow(int radius, int blur) {
  radius = std::max(radius, 1);
  blur = std::max(blur, 1);
  return Cached("shadow" + std::to_string(radius) + "_" + std::to_string(blur), [radius, blur] {
    // With radius 28 and blur 18 the size is 96 and the box's half size 48 - 18 - 1 = 29, the same
    // box as RoundedRect(28) draws, with room around it for the fade.
    const int size = 2 * (radius + blur) + 4;
    const float half = size / 2.0f;
    const float edge = static_cast<float>(radius + blur + 2);
    return Paint(size, size, glm::vec4(edge), [=](float x, float y) {
      const float d =
          RoundedBoxDistance(x, y, half, half, half - blur - 1, half - blur - 1, static_cast<float>(radius));
      const float t = std::clamp(0.5f - d / static_cast<float>(blur), 0.0f, 1.0f);  // 1 inside, 0 at blur out
      // Smooths the ramp so that it starts and ends without a visible line. With blur 18 it runs
      // from 1 nine pixels inside the edge to 0 nine pixels outside.
      return t * t * (3 - 2 * t);
    });
  });
}

const Sprite* UiSprites::Circle() {
  return Cached("circle", [] {
    constexpr int size = 128;
    return Paint(size, size, glm::vec4(0), [](float x, float y) {
      // The disc has radius 63 in a square of 128, leaving one pixel free at each side.
      return 0.5f - (std::hypot(x - size / 2.0f, y - size / 2.0f) - (size / 2.0f - 1));
    });
  });
}

const Sprite* UiSprites::Ring(float thicknessShare) {
  // The rounded value serves as key and as thickness, so nearly equal shares get the same sprite.
  // A share of 0.14 becomes 140, and 63 * 140 / 1000 gives 8.82 pixels.
  const int thousandths = static_cast<int>(std::lround(std::clamp(thicknessShare, 0.01f, 1.0f) * 1000));
  return Cached("ring" + std::to_string(thousandths), [thousandths] {
    constexpr int size = 128;
    const float outer = size / 2.0f - 1, thickness = outer * static_cast<float>(thousandths) / 1000.0f;
    return Paint(size, size, glm::vec4(0), [=](float x, float y) {
      const float d = std::hypot(x - size / 2.0f, y - size / 2.0f);
      // The smaller of two coverages: inside the outer circle and outside the inner one. At share
      // 1 the inner radius is 0 and the ring becomes a full disc.
      return std::min(0.5f - (d - outer), 0.5f + (d - (outer - thickness)));
    });
  });
}

const Sprite* UiSprites::Gloss(int radius) {
  radius = std::max(radius, 1);
  return Cached("gloss" + std::to_string(radius), [radius] {
    const int width = 2 * radius + 4, height = 4 * radius + 4;
    const float half = width / 2.0f;
    const float edge = static_cast<float>(radius + 2);
    return Paint(width, height, {edge, edge, edge, edge}, [=](float x, float y) {
      const float shape =
          0.5f - RoundedBoxDistance(x, y, half, height / 2.0f, half - 1, height / 2.0f - 1, static_cast<float>(radius));
      const float fade = std::clamp((y / height - 0.45f) / 0.55f, 0.0f, 1.0f);  // clear below, bright on top
      // Shape grows far beyond 1 deep inside, so it is capped before fading. Alpha is 0 up to 45%
      // of the height and rises to at most 0.55 at the top.
      return std::min(shape, 1.0f) * fade * 0.55f;
    });
  });
}

}  // namespace platform
