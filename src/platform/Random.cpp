/*
 * Draws its numbers from one shared Mersenne Twister, so InitState makes the sequence that follows
 * repeatable. The shapes and rotations are built from value() and the float Range.
 */
#include "platform/Random.h"

#include <cmath>
#include <random>

namespace platform {

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}
}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range gives the minimum and draws nothing: Range(3, 3) is 3.
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::value() {
  // Dividing by the largest possible draw makes exactly 1 reachable.
  return static_cast<float>(static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

glm::vec2 Random::insideUnitCircle() {
  const float angle = Range(0.0f, 6.2831853f);
  // Area grows with the radius squared, so the root spreads points evenly: 0.25 gives radius 0.5,
  // which encloses a quarter of the disc.
  const float radius = std::sqrt(value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::onUnitSphere() {
  const float z = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 6.2831853f);
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the radius cubed, hence the cube root: 0.125 gives radius 0.5.
glm::vec3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

glm::quat Random::rotation() {
  // Shoemake's uniform random rotation.
  const float u1 = value(), u2 = Range(0.0f, 6.2831853f), u3 = Range(0.0f, 6.2831853f);
  const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
  return glm::normalize(glm::quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

}  // namespace platform
