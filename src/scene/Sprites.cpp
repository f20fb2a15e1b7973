/*
 * Paints two white shapes into small textures and wraps them as sprites. A distance function
 * describes the shape, ShapeTexture turns it into alpha, and MakeSprite adds the nine-slice border
 * and registers the result under "UI/". This happens on the first call of a sprite's function, so
 * the resource name is not there before.
 */
#include "scene/Sprites.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Resources.h"

namespace vendaloo {

namespace {

constexpr int kSize = 64;
constexpr float kCorner = 24;

// White with an alpha that fades over the last pixel of the edge, so shapes stay smooth.
std::shared_ptr<platform::Texture> ShapeTexture(float (*distanceOutside)(float x, float y)) {
  auto texture = std::make_shared<platform::Texture>(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float outside = distanceOutside(x + 0.5f, y + 0.5f);
      // An edge one pixel wide: a distance of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
      const float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
      texture->pixels[static_cast<size_t>((y * kSize + x) * 4 + 3)] = static_cast<uint8_t>(alpha * 255);
    }
  texture->MarkChanged();
  return texture;
}

float OutsideCircle(float x, float y) {
  const float r = kSize / 2.0f;
  return std::hypot(x - r, y - r) - (r - 1);
}

float OutsideRoundedRect(float x, float y) {
  // Zero between 24 and 40, otherwise the distance into the corner zone: x = 10 gives 14. The edge
  // lies 23 from there, at x = 1.
  const float dx = std::max({kCorner - x, x - (kSize - kCorner), 0.0f});
  const float dy = std::max({kCorner - y, y - (kSize - kCorner), 0.0f});
  return std::hypot(dx, dy) - (kCorner - 1);
}

std::shared_ptr<platform::Sprite> MakeSprite(const char* name, std::shared_ptr<platform::Texture> texture,
                                             float border) {
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = name;
  sprite->texture = std::move(texture);
  sprite->rect = {0, 0, kSize, kSize};
  sprite->border = {border, border, border, border};
  platform::Resources::Add(std::string("UI/") + name, sprite);
  return sprite;
}

}  // namespace

const platform::Sprite& CircleSprite() {
  static const auto sprite = MakeSprite("Circle", ShapeTexture(OutsideCircle), 0);
  return *sprite;
}

const platform::Sprite& RoundedRectSprite() {
  static const auto sprite = MakeSprite("RoundedRect", ShapeTexture(OutsideRoundedRect), kCorner);
  return *sprite;
}

}  // namespace vendaloo
