#include "scene/UpgradeSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>

#include "platform/render/Texture.h"

namespace vendaloo {

namespace {

constexpr int kPixels = 128;

// Signed distance to a shape, negative inside, in pixels of the picture; the picture's own
// corner is (0, 0), y up.
using Shape = std::function<float(glm::vec2)>;

const platform::Sprite& Paint(const Shape& shape) {
  auto texture = std::make_shared<platform::Texture>(kPixels, kPixels);
  for (int y = 0; y < kPixels; ++y)
    for (int x = 0; x < kPixels; ++x) {
      const float distance = shape({x + 0.5f, y + 0.5f});
      uint8_t* pixel = &texture->pixels[(static_cast<size_t>(y) * kPixels + x) * 4];
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = static_cast<uint8_t>(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255);
    }
  texture->MarkChanged();
  auto* sprite = new platform::Sprite();  // kept for the whole run, like an imported picture
  sprite->texture = std::move(texture);
  sprite->rect = {0, 0, kPixels, kPixels};
  return *sprite;
}

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
  const glm::vec2 q = glm::abs(p - centre) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Inside a triangle: the largest distance outside any of its edges (edges counterclockwise).
float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const auto side = [p](glm::vec2 from, glm::vec2 to) {
    const glm::vec2 edge = glm::normalize(to - from);
    return (p - from).x * edge.y - (p - from).y * edge.x;  // > 0 right of the edge: outside
  };
  return std::max({side(a, b), side(b, c), side(c, a)});
}

float Heart(glm::vec2 p) {
  // Two lobes over a point.
  const float lobes = std::min(Circle(p, {44, 78}, 26), Circle(p, {84, 78}, 26));
  const float point = Triangle(p, {20, 68}, {64, 16}, {108, 68});
  return std::min(lobes, point);
}

float Drop(glm::vec2 p) {
  const float bowl = Circle(p, {64, 48}, 34);
  const float tip = Triangle(p, {32, 58}, {96, 58}, {64, 118});
  return std::min(bowl, tip);
}

float Bullets(glm::vec2 p) {
  float shape = 1e9f;
  for (float x : {30.0f, 64.0f, 98.0f}) {
    const float casing = Box(p, {x, 40}, {12, 26}, 2);
    // A pointed head over a thin gap, so each round reads as a bullet, not a bar.
    const float head = std::max(Circle(p, {x, 74}, 12), Triangle(p, {x - 12, 70}, {x + 12, 70}, {x, 104}));
    const float tip = std::min(head, Box(p, {x, 72}, {12, 2}, 0));
    shape = std::min({shape, casing, tip - 0.0f});
    shape = std::max(shape, -Box(p, {x, 67.5f}, {13, 1.5f}, 0));
  }
  return shape;
}

float Fist(glm::vec2 p) {
  float fingers = 1e9f;
  for (float x : {38.0f, 58.0f, 78.0f, 98.0f}) fingers = std::min(fingers, Box(p, {x, 84}, {9, 18}, 9));
  const float palm = Box(p, {68, 50}, {38, 26}, 12);
  const float thumb = Box(p, {34, 62}, {12, 22}, 11);
  const float wrist = Box(p, {68, 16}, {24, 12}, 4);
  return std::min({fingers, palm, thumb, wrist});
}

float Play(glm::vec2 p) {
  const float plate = Box(p, {64, 64}, {56, 40}, 16);
  const float mark = Triangle(p, {52, 84}, {52, 44}, {86, 64});
  return std::max(plate, -mark);
}

const std::map<std::string, Shape>& Shapes() {
  static const std::map<std::string, Shape> shapes{
      {"heart", Heart}, {"drop", Drop}, {"bullets", Bullets}, {"fist", Fist}};
  return shapes;
}

}  // namespace

const platform::Sprite* UpgradeIconSprite(const std::string& name) {
  // Never destroyed, as the pictures it names live for the whole run.
  static auto& painted = *new std::map<std::string, const platform::Sprite*>();
  const auto shape = Shapes().find(name);
  if (shape == Shapes().end()) return nullptr;
  const auto [found, inserted] = painted.try_emplace(name, nullptr);
  if (inserted) found->second = &Paint(shape->second);
  return found->second;
}

bool IsUpgradeIconName(const std::string& name) { return Shapes().contains(name); }

const platform::Sprite& VideoBadgeSprite() {
  static const platform::Sprite& sprite = Paint(Play);
  return sprite;
}

}  // namespace vendaloo
