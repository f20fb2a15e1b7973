/*
 * Paints the reward pictures pixel by pixel when they are first asked for and keeps them for the
 * rest of the run. A paint function turns an offset from the centre into a colour;
 * DrawRewardSprite calls it for each pixel of a square texture, wraps the texture in a sprite and
 * adds that to the resources. A picture is therefore in the resources only after its own function
 * has been called once.
 */
#include "scene/RewardSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/Resources.h"

namespace vendaloo {

namespace {

constexpr int kRewardPixels = 96;

using RewardPaint = platform::Color (*)(glm::vec2 fromCentre, float radius, int index);

void PutRewardPixel(platform::Texture& texture, int x, int y, const platform::Color& colour) {
  // Four bytes a pixel, rows one after another: pixel (1, 2) starts at (2 * 96 + 1) * 4 = 772.
  uint8_t* pixel = &texture.pixels[static_cast<size_t>((y * kRewardPixels + x) * 4)];
  // The clamp is needed because the coin's highlight can push a channel past 1, which wouldn't fit
  // a byte.
  pixel[0] = static_cast<uint8_t>(std::clamp(colour.r, 0.0f, 1.0f) * 255);
  pixel[1] = static_cast<uint8_t>(std::clamp(colour.g, 0.0f, 1.0f) * 255);
  pixel[2] = static_cast<uint8_t>(std::clamp(colour.b, 0.0f, 1.0f) * 255);
  pixel[3] = static_cast<uint8_t>(std::clamp(colour.a, 0.0f, 1.0f) * 255);
}

std::shared_ptr<platform::Sprite> DrawRewardSprite(const std::string& name, RewardPaint paint, int index = 0) {
  auto texture = std::make_shared<platform::Texture>(kRewardPixels, kRewardPixels);
  const float radius = kRewardPixels / 2.0f;
  // Half a pixel is added below so that the offset is taken at the pixel's middle: across 96
  // pixels it runs from -47.5 to 47.5, even about the centre.
  for (int y = 0; y < kRewardPixels; ++y)
    for (int x = 0; x < kRewardPixels; ++x)
      PutRewardPixel(*texture, x, y, paint(glm::vec2(x + 0.5f - radius, y + 0.5f - radius), radius, index));
  texture->MarkChanged();
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = name;
  sprite->texture = std::move(texture);
  sprite->rect = {0, 0, kRewardPixels, kRewardPixels};
  platform::Resources::Add("UI/" + name, sprite);
  return sprite;
}

// Coverage of a disc of `radius` at distance `d`, smoothed over one pixel.
float DiscCoverage(float d, float radius) { return std::clamp(radius - d + 0.5f, 0.0f, 1.0f); }

platform::Color PaintCoin(glm::vec2 p, float radius, int) {
  const float d = glm::length(p);
  const float edge = radius - 2;
  const platform::Color rim = platform::Color::FromBytes(196, 128, 20);
  const platform::Color face = platform::Color::FromBytes(255, 198, 46);
  const platform::Color inner = platform::Color::FromBytes(255, 222, 110);
  // With an edge of 46, the inner tone reaches about 28.5 from the centre, the face about 38.6,
  // and the rim covers the rest.
  platform::Color colour = d > edge * 0.84f ? rim : (d > edge * 0.62f ? face : inner);
  // A soft highlight to the upper left.
  const float shine = std::max(0.0f, 1.0f - glm::length(p - glm::vec2(-0.35f, 0.35f) * edge) / (edge * 0.45f));
  colour = platform::Color(colour.r + shine * 0.25f, colour.g + shine * 0.25f, colour.b + shine * 0.3f, 1);
  colour.a = DiscCoverage(d, edge);
  return colour;
}

platform::Color PaintCoinOutline(glm::vec2 p, float radius, int) {
  const float d = glm::length(p);
  const float edge = radius - 2;
  // A disc with a disc 6 smaller cut out of it: an edge of 46 leaves a ring from 40 to 46, with
  // half coverage at both borders.
  const float ring = DiscCoverage(d, edge) * (1.0f - DiscCoverage(d, edge - 6));
  return platform::Color(1, 1, 1, ring);
}

platform::Color PaintSpinner(glm::vec2 p, float radius, int index) {
  // Eight dots round a circle; the lit one moves a step with each picture, the ones behind it fade.
  const float orbit = radius * 0.68f;
  float alpha = 0;
  for (int dot = 0; dot < kSpinnerPictures; ++dot) {
    const float angle = glm::half_pi<float>() - dot * glm::two_pi<float>() / kSpinnerPictures;
    const glm::vec2 centre = orbit * glm::vec2(std::cos(angle), std::sin(angle));
    // For index 2, dot 2 has behind 0 and alpha 1, dot 1 has behind 1 and alpha 0.9, and dot 3,
    // the next to light, has behind 7 and alpha 0.3. Adding kSpinnerPictures before the remainder
    // keeps it from going negative.
    const int behind = (index - dot + kSpinnerPictures) % kSpinnerPictures;
    const float strength = 1.0f - behind / static_cast<float>(kSpinnerPictures);
    alpha = std::max(alpha, DiscCoverage(glm::length(p - centre), radius * 0.16f) * (0.2f + 0.8f * strength));
  }
  return platform::Color(1, 1, 1, alpha);
}

}  // namespace

const platform::Sprite& CoinSprite() {
  static const auto sprite = DrawRewardSprite("Coin", PaintCoin);
  return *sprite;
}

const platform::Sprite& CoinOutlineSprite() {
  static const auto sprite = DrawRewardSprite("CoinOutline", PaintCoinOutline);
  return *sprite;
}

const platform::Sprite& SpinnerSprite(int index) {
  static const auto sprites = [] {
    std::array<std::shared_ptr<platform::Sprite>, kSpinnerPictures> all;
    for (int i = 0; i < kSpinnerPictures; ++i)
      all[static_cast<size_t>(i)] = DrawRewardSprite("Spinner" + std::to_string(i), PaintSpinner, i);
    return all;
  }();
  // Indices out of range take the nearest end: -1 gives picture 0 and 8 gives picture 7.
  return *sprites.at(static_cast<size_t>(std::clamp(index, 0, kSpinnerPictures - 1)));
}

const platform::Sprite* FindRewardSprite(const std::string& name) {
  if (name == "Coin") return &CoinSprite();
  if (name == "CoinOutline") return &CoinOutlineSprite();
  return nullptr;
}

}  // namespace vendaloo
