/*
 * Paints a small picture of a detail on the CPU from the same shape list that describes its look.
 * Flatten reduces each shape to a turned rectangle or ellipse, and PaintDetailIcon picks a scale
 * that frames them, records which shape owns each pixel, then colours the pixels and adds the rim.
 * Depth is ignored: where shapes overlap, the one later in the list is drawn on top.
 */
#include "scene/DetailIcons.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "scene/SceneColors.h"

namespace vendaloo {

namespace {

constexpr int kIconPixels = 128;
constexpr int kRimPixels = 4;
constexpr float kMargin = 0.08f;  // of the picture, on every side

// A shape's outline on the front view: a rectangle or an ellipse, turned about z.
struct Flat {
  glm::vec2 centre{0.0f};
  glm::vec2 half{0.0f};
  float angle = 0;  // radians about z
  bool round = false;
  platform::Color colour;

  // Turns the point by minus the shape's angle into the shape's own axes, so the test there is a
  // plain one; the edge counts as inside. With half {0.3, 0.1} turned 90 degrees about the origin,
  // the point (0, 0.2) becomes (0.2, 0) and is covered.
  bool Covers(glm::vec2 p) const {
    const float c = std::cos(-angle), s = std::sin(-angle);
    const glm::vec2 d = p - centre;
    const glm::vec2 local{d.x * c - d.y * s, d.x * s + d.y * c};
    if (round) return glm::dot(local / half, local / half) <= 1.0f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y;
  }
};

// The fallback works per component: a scale of [2] with a fallback of ones gives {2, 1, 1}. A
// missing key or a value that is not an array gives the whole fallback, and entries past the third
// are ignored.
glm::vec3 Vec3(const platform::json::Json& shape, const char* key, glm::vec3 fallback) {
  glm::vec3 value = fallback;
  auto found = shape.find(key);
  if (found == shape.end() || !found->is_array()) return value;
  for (size_t i = 0; i < found->size() && i < 3; ++i) value[static_cast<int>(i)] = (*found)[i].get<float>();
  return value;
}

// The front outline of a shape; a cylinder is two units tall along its own y, one across.
Flat Flatten(const platform::json::Json& shape) {
  const std::string mesh = shape.value("mesh", "Cube");
  const glm::vec3 scale = Vec3(shape, "scale", glm::vec3(1.0f));
  const glm::vec3 rotation = Vec3(shape, "rotation", glm::vec3(0.0f));
  Flat flat;
  flat.centre = glm::vec2(Vec3(shape, "position", glm::vec3(0.0f)));
  flat.angle = glm::radians(rotation.z);
  flat.colour = ParseHexColor(shape.value("color", "#FFFFFF"));
  flat.half = glm::vec2(scale) * 0.5f;
  if (mesh == "Sphere") flat.round = true;
  // Turned about x, a cylinder shows its round face.
  if (mesh == "Cylinder") {
    if (std::abs(rotation.x) > 45) {
      flat.round = true;
      flat.half = glm::vec2(scale.x, scale.z) * 0.5f;
    } else {
      // The full y scale is the half height here, because the mesh is two units tall: a y scale of
      // 0.3 draws 0.6 high.
      flat.half.y = scale.y;
    }
  }
  return flat;
}

}  // namespace

std::shared_ptr<const platform::Sprite> PaintDetailIcon(const platform::json::Json& shapes, float length) {
  std::vector<Flat> flats;
  // The starting value keeps the span above zero even with no shapes and a length of 0.
  float reach = 0.1f;  // the furthest a shape goes from the axis, up or down
  for (const auto& shape : shapes) {
    flats.push_back(Flatten(shape));
    const Flat& f = flats.back();
    // Uses the larger half whatever the angle, so a long shape standing on end is counted at its
    // full length.
    reach = std::max(reach, std::abs(f.centre.y) + std::max(f.half.x, f.half.y));
  }
  // Dividing by the part left between the margins gives the width of the whole picture. For length
  // 1 and reach 0.15 that is 1 / 0.84, about 1.19, so x runs from about -0.095 to 1.095.
  const float span = std::max(length, reach * 2) / (1 - 2 * kMargin);
  const glm::vec2 middle{length * 0.5f, 0.0f};
  auto texture = std::make_shared<platform::Texture>(kIconPixels, kIconPixels);
  // Index of the shape seen at each pixel, -1 for none. It is completed before any colouring
  // because the rim test looks at neighbours in every direction, including ones further on in the
  // scan.
  std::vector<int> owner(static_cast<size_t>(kIconPixels) * kIconPixels, -1);
  for (int y = 0; y < kIconPixels; ++y)
    for (int x = 0; x < kIconPixels; ++x) {
      const glm::vec2 p = middle + (glm::vec2(x + 0.5f, y + 0.5f) / float(kIconPixels) - 0.5f) * span;
      for (size_t i = 0; i < flats.size(); ++i)
        if (flats[i].Covers(p)) owner[static_cast<size_t>(y) * kIconPixels + x] = static_cast<int>(i);
    }
  // Pixels near a covered one but not covered themselves form the rim.
  for (int y = 0; y < kIconPixels; ++y)
    for (int x = 0; x < kIconPixels; ++x) {
      uint8_t* pixel = &texture->pixels[(static_cast<size_t>(y) * kIconPixels + x) * 4];
      const int covering = owner[static_cast<size_t>(y) * kIconPixels + x];
      if (covering >= 0) {
        const platform::Color& c = flats[static_cast<size_t>(covering)].colour;
        pixel[0] = static_cast<uint8_t>(std::lround(c.r * 255));
        pixel[1] = static_cast<uint8_t>(std::lround(c.g * 255));
        pixel[2] = static_cast<uint8_t>(std::lround(c.b * 255));
        pixel[3] = 255;
        continue;
      }
      bool near = false;
      for (int dy = -kRimPixels; dy <= kRimPixels && !near; ++dy)
        for (int dx = -kRimPixels; dx <= kRimPixels && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          // Limits the search to a disc, so the rim turns round corners evenly: an offset of (3,
          // 3) gives 18, above 16, and is skipped.
          if (dx * dx + dy * dy > kRimPixels * kRimPixels || nx < 0 || ny < 0 || nx >= kIconPixels || ny >= kIconPixels)
            continue;
          near = owner[static_cast<size_t>(ny) * kIconPixels + nx] >= 0;
        }
      // Fully transparent pixels get the rim colour too, so smoothing across the rim's outer edge
      // fades it without mixing in another colour.
      pixel[0] = 30;
      pixel[1] = 34;
      pixel[2] = 48;
      pixel[3] = near ? 255 : 0;
    }
  texture->MarkChanged();
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->texture = std::move(texture);
  sprite->rect = {0, 0, kIconPixels, kIconPixels};
  return sprite;
}

}  // namespace vendaloo
