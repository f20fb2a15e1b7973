/*
 * Computes pixel pictures from formulas instead of loading them. The tick goes from a distance
 * function through Paint into a sprite that is kept for good, while the graph paper fills its own
 * pixels and is built anew on each call.
 */
#include "scene/DrawingSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>

#include "platform/render/SignedDistance.h"

namespace vendaloo {

namespace {

constexpr int kMarkerPixels = 128;

// The colour is plain white and the shape sits in alpha alone, so an image's tint decides the
// final colour.
std::shared_ptr<platform::Texture> Paint(int size, const std::function<float(glm::vec2)>& distance) {
  auto texture = std::make_shared<platform::Texture>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const glm::vec2 p{x + 0.5f - size * 0.5f, y + 0.5f - size * 0.5f};
      uint8_t* pixel = &texture->pixels[(static_cast<size_t>(y) * size + x) * 4];
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = static_cast<uint8_t>(std::lround(platform::Coverage(distance(p)) * 255));
    }
  texture->MarkChanged();
  return texture;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  // Clamping t keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (15, 0)
  // gets t = 1 and distance 5. The ends must differ, as their squared distance is the divisor.
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

const platform::Sprite& MakeSprite(std::shared_ptr<platform::Texture> texture) {
  auto* sprite = new platform::Sprite();  // lives for the whole run, like an imported asset
  sprite->texture = std::move(texture);
  // Read the size through the sprite; the parameter is empty after the move.
  sprite->rect = {0, 0, static_cast<float>(sprite->texture->width), static_cast<float>(sprite->texture->height)};
  return *sprite;
}

}  // namespace

const platform::Sprite& TickSprite() {
  static const platform::Sprite& sprite = MakeSprite(Paint(kMarkerPixels, [](glm::vec2 p) {
    const float radius = kMarkerPixels * 0.5f - 4;
    const float disc = glm::length(p) - radius;
    // The tick is cut out of the disc.
    const float tick = std::min(SegmentDistance(p, {-30, 2}, {-8, -22}), SegmentDistance(p, {-8, -22}, {32, 22})) - 9;
    return std::max(disc, -tick);
  }));
  return sprite;
}

std::shared_ptr<platform::Texture> GraphPaperTexture(int columns, int rows) {
  constexpr int kCell = 32;
  const int width = columns * kCell;
  const int height = rows * kCell;
  auto texture = std::make_shared<platform::Texture>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Major lines cover pixels 0 to 2 of every 128, minor ones a single pixel at 32, 64 and 96.
      // No line closes the far edges.
      const bool major = x % (kCell * 4) < 3 || y % (kCell * 4) < 3;
      const bool minor = x % kCell == 0 || y % kCell == 0;
      const uint8_t shade = major ? 212 : minor ? 232 : 255;
      uint8_t* pixel = &texture->pixels[(static_cast<size_t>(y) * width + x) * 4];
      pixel[0] = pixel[1] = shade;
      pixel[2] = 255;
      pixel[3] = 255;
    }
  texture->MarkChanged();
  return texture;
}

}  // namespace vendaloo
