#include "scene/KeySprites.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/Resources.h"

namespace vendaloo {

namespace {

using platform::Color;

constexpr int kKeyPixels = 128;
constexpr float kOutline = 4;  // pixels

float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half) {
  const glm::vec2 d = glm::abs(p - centre) - half;
  return glm::length(glm::max(d, glm::vec2(0))) + std::min(std::max(d.x, d.y), 0.0f);
}

// Signed distance in pixels to the key (negative inside), from the texture's centre, y up: a
// ring for the bow, the shaft below it and two teeth on the right.
float KeyShape(glm::vec2 p) {
  const float ring = std::abs(glm::length(p - glm::vec2(0, 34)) - 19) - 8;
  const float shaft = Box(p, {0, -20}, {7, 38});
  const float lowTooth = Box(p, {17, -52}, {11, 6});
  const float highTooth = Box(p, {14, -34}, {8, 5});
  return std::min({ring, shaft, lowTooth, highTooth});
}

// A shape's colour at a point: from the texture's centre, y up.
using Shader = Color (*)(glm::vec2 p);

std::shared_ptr<platform::Sprite> Paint(const char* name, Shader shade) {
  auto texture = std::make_shared<platform::Texture>(kKeyPixels, kKeyPixels);
  for (int y = 0; y < kKeyPixels; ++y)
    for (int x = 0; x < kKeyPixels; ++x) {
      const Color color = shade({x + 0.5f - kKeyPixels / 2.0f, y + 0.5f - kKeyPixels / 2.0f});
      uint8_t* pixel = &texture->pixels[(static_cast<size_t>(y) * kKeyPixels + x) * 4];
      pixel[0] = static_cast<uint8_t>(std::lround(color.r * 255));
      pixel[1] = static_cast<uint8_t>(std::lround(color.g * 255));
      pixel[2] = static_cast<uint8_t>(std::lround(color.b * 255));
      pixel[3] = static_cast<uint8_t>(std::lround(color.a * 255));
    }
  texture->MarkChanged();
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = name;
  sprite->texture = std::move(texture);
  sprite->rect = {0, 0, kKeyPixels, kKeyPixels};
  sprite->pixelsPerUnit = kKeyPixels;
  platform::Resources::Add(std::string("UI/") + name, sprite);
  return sprite;
}

// How much of a pixel lies inside a distance field's shape, smoothing the last pixel.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// `top` laid over `below` on `cover` of the pixel; straight (not premultiplied) alpha.
Color Over(const Color& top, const Color& below, float cover) {
  const float alpha = cover + below.a * (1 - cover);
  if (alpha <= 0) return Color::Clear();
  const float under = below.a * (1 - cover) / alpha;
  const float over = cover / alpha;
  return Color(top.r * over + below.r * under, top.g * over + below.g * under, top.b * over + below.b * under, alpha);
}

Color GoldShade(glm::vec2 p) {
  const float distance = KeyShape(p);
  const Color rim = Color::FromBytes(176, 112, 22);
  const Color gold = Color::FromBytes(255, 204, 62);
  const float inner = Cover(distance + kOutline);
  const Color body(rim.r + (gold.r - rim.r) * inner, rim.g + (gold.g - rim.g) * inner, rim.b + (gold.b - rim.b) * inner,
                   1);
  return body.WithAlpha(Cover(distance));
}

Color OutlineShade(glm::vec2 p) {
  const float distance = KeyShape(p);
  const float stroke = Cover(std::abs(distance + kOutline / 2) - kOutline / 2);
  const float fill = Cover(distance) * 0.25f;
  return Color::FromBytes(150, 156, 168).WithAlpha(std::max(stroke, fill));
}

// A wooden chest with a gold band and lock: the lid above, the box below.
Color ChestShade(glm::vec2 p) {
  const Color wood = Color::FromBytes(150, 88, 44);
  const Color dark = Color::FromBytes(92, 50, 24);
  const Color gold = Color::FromBytes(255, 200, 70);
  const float box = Box(p, {0, -18}, {54, 32}) - 4;
  const float lid = Box(p, {0, 26}, {54, 14}) - 8;
  const float body = std::min(box, lid);
  Color out = Color::Clear();
  out = Over(dark, out, Cover(body));
  out = Over(wood, out, Cover(body + 5));
  out = Over(dark, out, Cover(std::abs(p.y - 10) - 2.5f) * Cover(body + 5));  // the lid's seam
  out = Over(gold, out, Cover(std::abs(p.x) - 9) * Cover(body));              // the band
  out = Over(gold, out, Cover(Box(p, {0, 4}, {13, 15}) - 3));                 // the lock
  out = Over(dark, out, Cover(glm::length(p - glm::vec2(0, 6)) - 4));
  return out;
}

}  // namespace

const std::shared_ptr<platform::Sprite>& GoldKeySprite() {
  static const auto sprite = Paint("GoldKey", GoldShade);
  return sprite;
}

const std::shared_ptr<platform::Sprite>& KeyOutlineSprite() {
  static const auto sprite = Paint("KeyOutline", OutlineShade);
  return sprite;
}

const std::shared_ptr<platform::Sprite>& ClosedChestSprite() {
  static const auto sprite = Paint("ClosedChest", ChestShade);
  return sprite;
}

}  // namespace vendaloo
