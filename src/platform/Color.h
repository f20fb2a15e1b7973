/*
 * Stores a colour as four floats and blends through glm vectors.
 */
#pragma once
// Color: linear RGBA in 0..1, shared by rendering, UI and tweens.
#include <glm/glm.hpp>

namespace platform {

struct Color {
  // A default colour is opaque white.
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Dividing by a float keeps the fraction, so 51 becomes 0.2; nothing is clamped, so 510 becomes
  // 2.
  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }

  glm::vec4 ToVec4() const { return {r, g, b, a}; }
  static Color FromVec4(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

// Blends alpha as well, and t is not clamped: going from 0 to 1 with t = 1.5 gives 1.5.
inline Color Lerp(const Color& from, const Color& to, float t) {
  return Color::FromVec4(glm::mix(from.ToVec4(), to.ToVec4(), t));
}

}  // namespace platform
