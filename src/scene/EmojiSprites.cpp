/*
 * Paints two fixed sets of emoji faces, one for winning and one for losing. Each face is a list of
 * layers, a distance function with a colour, which Paint lays over one another from first to last.
 * Face supplies the rim and skin, With appends the features, and the finished sprites stay in
 * function statics that later calls share.
 */
#include "scene/EmojiSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>

#include "platform/Color.h"

namespace vendaloo {

namespace {

using platform::Color;

constexpr int kPixels = 128;
constexpr float kFace = 58;  // radius, pixels; y points up

// A shape as a signed distance in pixels (negative inside) and the colour it paints.
struct Layer {
  // Called for each pixel of the picture, with a point measured from the centre, so 0 is the
  // middle and the edges lie at 64.
  std::function<float(glm::vec2)> distance;
  Color color;
};

float Disc(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
  const glm::vec2 ab = b - a;
  // Past either end t stays at 0 or 1, which rounds the stroke's ends. The two ends must differ,
  // or the division has a zero divisor.
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t)) - halfWidth;
}
// An arc of a circle of radius r around c, from angle a0 to a1 (degrees), as a stroke.
float Arc(glm::vec2 p, glm::vec2 c, float r, float a0, float a1, float halfWidth) {
  const glm::vec2 d = p - c;
  float angle = glm::degrees(std::atan2(d.y, d.x));
  // atan2 answers within -180 to 180, so angles below the start are lifted by one turn. For an arc
  // from 200 to 340, straight down comes as -90 and becomes 270, inside the sweep; 45 becomes 405
  // and falls outside.
  if (angle < a0) angle += 360;
  if (angle >= a0 && angle <= a1) return std::abs(glm::length(d) - r) - halfWidth;
  const auto end = [&](float a) { return c + r * glm::vec2(std::cos(glm::radians(a)), std::sin(glm::radians(a))); };
  // Outside the sweep the nearer end point counts, which gives the stroke round caps.
  return std::min(glm::length(p - end(a0)), glm::length(p - end(a1))) - halfWidth;
}
// The lower half of a disc: an open mouth.
float HalfDisc(glm::vec2 p, glm::vec2 c, float r) { return std::max(Disc(p, c, r), p.y - c.y); }

std::shared_ptr<platform::Sprite> Paint(const std::vector<Layer>& layers) {
  auto texture = std::make_shared<platform::Texture>(kPixels, kPixels);
  for (int y = 0; y < kPixels; ++y)
    for (int x = 0; x < kPixels; ++x) {
      const glm::vec2 p{x + 0.5f - kPixels * 0.5f, y + 0.5f - kPixels * 0.5f};
      Color out = Color::Clear();
      for (const Layer& layer : layers) {
        // Cover fades over one pixel across the outline: a distance of -0.5 gives 1, 0 gives a
        // half and 0.5 gives nothing. The layer's own alpha scales it.
        const float cover = std::clamp(0.5f - layer.distance(p), 0.0f, 1.0f) * layer.color.a;
        // Full cover replaces what lies below, so the order of layers matters. Alpha only grows:
        // two layers of half cover give 0.5, then 0.75.
        out = Color(out.r + (layer.color.r - out.r) * cover, out.g + (layer.color.g - out.g) * cover,
                    out.b + (layer.color.b - out.b) * cover, out.a + (1 - out.a) * cover);
      }
      uint8_t* pixel = &texture->pixels[(static_cast<size_t>(y) * kPixels + x) * 4];
      pixel[0] = static_cast<uint8_t>(std::lround(out.r * 255));
      pixel[1] = static_cast<uint8_t>(std::lround(out.g * 255));
      pixel[2] = static_cast<uint8_t>(std::lround(out.b * 255));
      pixel[3] = static_cast<uint8_t>(std::lround(out.a * 255));
    }
  texture->MarkChanged();
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->texture = texture;
  sprite->rect = {0, 0, kPixels, kPixels};
  sprite->pixelsPerUnit = kPixels / 0.6f;  // 0.6 world units across
  return sprite;
}

const Color kYellow = Color::FromBytes(255, 205, 64);
const Color kRim = Color::FromBytes(214, 150, 30);
const Color kInk = Color::FromBytes(70, 42, 24);
const Color kMouth = Color::FromBytes(150, 40, 40);
const Color kTear = Color::FromBytes(90, 170, 240);
const Color kWhite = Color::White();

// The larger disc must come first: the skin then hides all but a ring 3 pixels wide. At radius 61
// the rim still leaves 3 pixels to the picture's edge for its soft outline. Only the skin colour
// can be changed; the rim stays the same.
std::vector<Layer> Face(const Color& skin = kYellow) {
  return {{[](glm::vec2 p) {
             return Disc(p, {0, 0}, kFace + 3);
           },
           kRim},
          {[](glm::vec2 p) {
             return Disc(p, {0, 0}, kFace);
           },
           skin}};
}
// Features go after the face, or the skin would cover them.
std::vector<Layer> With(std::vector<Layer> face, std::vector<Layer> features) {
  face.insert(face.end(), features.begin(), features.end());
  return face;
}
Layer Eye(glm::vec2 c) {
  // The centre is captured by value, because the layer outlives this call.
  return {[c](glm::vec2 p) { return Disc(p, c, 7); }, kInk};
}

}  // namespace

const std::vector<std::shared_ptr<platform::Sprite>>& WinningEmojis() {
  // The first call paints all four faces, 65,536 pixels in total, and later calls cost nothing.
  // The pictures are shared, so a change to one shows wherever it is used.
  static const std::vector<std::shared_ptr<platform::Sprite>> sprites{
      // Grin.
      Paint(With(Face(), {Eye({-20, 16}),
                          Eye({20, 16}),
                          {[](glm::vec2 p) {
                             return HalfDisc(p, {0, -6}, 34);
                           },
                           kMouth},
                          {[](glm::vec2 p) {
                             // The teeth are a smaller half disc, cut off below y = -16. They fill
                             // the band from -16 to -6, and at (0, -20) the cut gives +4, so the
                             // mouth colour stays.
                             return std::max(HalfDisc(p, {0, -6}, 30), -(p.y + 16));
                           },
                           kWhite}})),
      // Laughing: eyes shut tight.
      Paint(With(Face(), {{[](glm::vec2 p) {
                             // A sweep from 20 to 160 passes through 90, the top of the circle, so
                             // the shut eye arches upwards.
                             return Arc(p, {-20, 10}, 10, 20, 160, 3.5f);
                           },
                           kInk},
                          {[](glm::vec2 p) {
                             return Arc(p, {20, 10}, 10, 20, 160, 3.5f);
                           },
                           kInk},
                          {[](glm::vec2 p) {
                             return HalfDisc(p, {0, -4}, 32);
                           },
                           kMouth}})),
      // Sunglasses.
      Paint(With(Face(), {{[](glm::vec2 p) {
                             return Disc(p, {-20, 14}, 15);
                           },
                           kInk},
                          {[](glm::vec2 p) {
                             return Disc(p, {20, 14}, 15);
                           },
                           kInk},
                          {[](glm::vec2 p) {
                             // The lenses end 5 pixels either side of the middle; this bar bridges
                             // the gap and sticks out beyond them as the frame.
                             return Segment(p, {-40, 20}, {40, 20}, 3);
                           },
                           kInk},
                          {[](glm::vec2 p) {
                             // From 200 to 340 the arc passes through 270, the bottom of its
                             // circle, and so curves into a smile.
                             return Arc(p, {0, -4}, 26, 200, 340, 4);
                           },
                           kInk}})),
      // Wink.
      Paint(With(Face(), {Eye({-20, 16}),
                          {[](glm::vec2 p) {
                             return Segment(p, {12, 16}, {30, 16}, 3.5f);
                           },
                           kInk},
                          {[](glm::vec2 p) {
                             return Arc(p, {0, -2}, 28, 200, 340, 4);
                           },
                           kInk},
                          {[](glm::vec2 p) {
                             // The tongue comes after the smile, whose line it partly covers.
                             return Disc(p, {10, -30}, 9);
                           },
                           kMouth}})),
  };
  return sprites;
}

const std::vector<std::shared_ptr<platform::Sprite>>& LosingEmojis() {
  static const std::vector<std::shared_ptr<platform::Sprite>> sprites{
      // Frown.
      Paint(With(Face(), {Eye({-20, 14}),
                          Eye({20, 14}),
                          {[](glm::vec2 p) {
                             // The circle's centre lies low, at -40, and the sweep takes in its
                             // top, so the mouth peaks at -16 and its ends drop to -28: a frown.
                             return Arc(p, {0, -40}, 24, 30, 150, 4);
                           },
                           kInk}})),
      // Tears.
      Paint(With(Face(), {Eye({-20, 14}),
                          Eye({20, 14}),
                          {[](glm::vec2 p) {
                             return Arc(p, {0, -42}, 22, 30, 150, 4);
                           },
                           kInk},
                          {[](glm::vec2 p) {
                             // The tears hang at different heights, -6 and -12, both clear of the
                             // eyes, which end at y = 7.
                             return Disc(p, {-24, -6}, 7);
                           },
                           kTear},
                          {[](glm::vec2 p) {
                             return Disc(p, {24, -12}, 7);
                           },
                           kTear}})),
      // Dizzy.
      Paint(With(Face(), {{[](glm::vec2 p) {
                             // Two strokes crossing at (-20, 16) make one eye; the next pair
                             // mirrors them at (20, 16).
                             return Segment(p, {-28, 8}, {-12, 24}, 3);
                           },
                           kInk},
                          {[](glm::vec2 p) {
                             return Segment(p, {-28, 24}, {-12, 8}, 3);
                           },
                           kInk},
                          {[](glm::vec2 p) {
                             return Segment(p, {12, 8}, {28, 24}, 3);
                           },
                           kInk},
                          {[](glm::vec2 p) {
                             return Segment(p, {12, 24}, {28, 8}, 3);
                           },
                           kInk},
                          {[](glm::vec2 p) {
                             return Disc(p, {0, -24}, 11);
                           },
                           kMouth}})),
      // Anger.
      Paint(With(Face(Color::FromBytes(244, 120, 72)), {Eye({-20, 10}),
                                                        Eye({20, 10}),
                                                        {[](glm::vec2 p) {
                                                           // The brows fall from 30 at the outside to 20 near
                                                           // the middle. The eyes sit lower than on the other
                                                           // faces, so their tops at 17 stay below the strokes.
                                                           return Segment(p, {-34, 30}, {-10, 20}, 3.5f);
                                                         },
                                                         kInk},
                                                        {[](glm::vec2 p) {
                                                           return Segment(p, {34, 30}, {10, 20}, 3.5f);
                                                         },
                                                         kInk},
                                                        {[](glm::vec2 p) {
                                                           return Arc(p, {0, -42}, 22, 40, 140, 4);
                                                         },
                                                         kInk}})),
  };
  return sprites;
}

}  // namespace vendaloo
