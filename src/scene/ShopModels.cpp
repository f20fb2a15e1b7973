/*
 * Makes the shop's 3D templates and icon pictures in code from two tables, one of ball looks and
 * one of pilots. RegisterShopModels is the way in: each call registers a prefab recipe per look
 * and notes the prefab in a shared Registry, and the first call also paints the sprites. Icons are
 * painted pixel by pixel from signed distances, with colours from the same tables, so a changed
 * colour reaches both model and icon. The Find functions and HasPilotRig read that Registry and
 * find nothing until RegisterShopModels has run.
 */
#include "scene/ShopModels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/SignedDistance.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "scene/CharacterTemplates.h"
#include "scene/SceneColors.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;
using platform::PrimitiveType;

// ---- Ball looks ------------------------------------------------------------------------------

enum class Pattern { Plain, Checker, Bands, Speckles };

struct BallLook {
  const char* name;
  const char* mesh;  // "Sphere", "Cube" or "Gem"
  const char* color;
  // Required whenever the pattern is not Plain, because LookMaterial then parses it as a colour.
  // Null is fine for a plain look.
  const char* second = nullptr;  // the pattern's other colour
  Pattern pattern = Pattern::Plain;
  float gloss = 0.45f;
  bool unlit = false;  // glows: unlit colour
};

// No red anywhere: red is the enemies' colour. Every look stays bright under the damage tint.
const BallLook kBallLooks[] = {
    {"BallClassic", "Sphere", "#5EC4F5"},
    {"BallLemon", "Sphere", "#FFE14A", "#FFF6B0", Pattern::Speckles},
    {"BallMint", "Sphere", "#67E0B0"},
    {"BallChecker", "Sphere", "#1E1E22", "#FFFFFF", Pattern::Checker, 0.3f},
    {"BallBlocksOrange", "Cube", "#FFA630"},
    {"BallBlocksBlue", "Cube", "#3D8BFF"},
    {"BallBlocksGreen", "Cube", "#4CCB5A"},
    {"BallRainbowOrange", "Sphere", "#FF9A2E"},
    {"BallRainbowYellow", "Sphere", "#FFE03A"},
    {"BallRainbowGreen", "Sphere", "#5AD65A"},
    {"BallRainbowBlue", "Sphere", "#3FA3FF"},
    {"BallRainbowViolet", "Sphere", "#A66BFF"},
    {"BallChrome", "Sphere", "#D7DEE6", "#9AA6B4", Pattern::Bands, 0.95f},
    {"BallGemEmerald", "Gem", "#2FD59A", nullptr, Pattern::Plain, 0.9f},
    {"BallGemSapphire", "Gem", "#3C7BFF", nullptr, Pattern::Plain, 0.9f},
    {"BallGemAmethyst", "Gem", "#B36BFF", nullptr, Pattern::Plain, 0.9f},
    {"BallGold", "Sphere", "#FFC93C", "#FFE9A0", Pattern::Bands, 0.95f},
    {"BallNeonCyan", "Sphere", "#3CF7FF", nullptr, Pattern::Plain, 0, true},
    {"BallNeonLime", "Sphere", "#B6FF3C", nullptr, Pattern::Plain, 0, true},
    {"BallNeonPink", "Sphere", "#FF6BE8", nullptr, Pattern::Plain, 0, true},
    {"BallIce", "Gem", "#BFEFFF", "#FFFFFF", Pattern::Speckles, 0.95f},
    {"BallPlanetEarth", "Sphere", "#3F8CFF", "#59D16A", Pattern::Speckles},
    {"BallPlanetMars", "Sphere", "#E89A5A", "#C9773F", Pattern::Speckles},
    {"BallPlanetJupiter", "Sphere", "#F0D2A8", "#C9A27A", Pattern::Bands},
    {"BallPlanetNeptune", "Sphere", "#3A5CFF", "#8FB0FF", Pattern::Bands},
    {"BallPlanetSaturn", "Sphere", "#F7E3A1", "#D9C27A", Pattern::Bands},
};

// The pattern sizes divide this evenly: 64 pixels hold eight checker columns of 8 and four rows of
// 16. Both counts are even, so the colours still alternate where the texture wraps round.
constexpr int kTexturePixels = 64;

std::shared_ptr<platform::Texture> PatternTexture(Pattern pattern, Color a, Color b) {
  auto texture = std::make_shared<platform::Texture>(kTexturePixels, kTexturePixels);
  for (int y = 0; y < kTexturePixels; ++y)
    for (int x = 0; x < kTexturePixels; ++x) {
      bool second = false;
      switch (pattern) {
        case Pattern::Checker:
          second = ((x / 8) + (y / 16)) % 2 == 1;  // sphere uvs: u wraps twice as far as v
          break;
        case Pattern::Bands:
          second = (y / 8) % 2 == 1;
          break;
        case Pattern::Speckles:
          // Two rules are joined: a slanted grid of small dots and some larger broken patches.
          // Pixel (1, 2) gives 33 % 23 = 10 and misses the first, but its patch number is 0 and 1
          // + 2 divides by 3, so it takes the second colour. Pixel (1, 1) gives 20, then 2 % 3,
          // and keeps the first.
          second = ((x * 7 + y * 13) % 23 < 4) || ((x / 6 + y / 5) % 5 == 0 && (x + y) % 3 == 0);
          break;
        case Pattern::Plain:
          break;
      }
      const Color c = second ? b : a;
      uint8_t* pixel = &texture->pixels[(static_cast<size_t>(y) * kTexturePixels + x) * 4];
      pixel[0] = static_cast<uint8_t>(c.r * 255);
      pixel[1] = static_cast<uint8_t>(c.g * 255);
      pixel[2] = static_cast<uint8_t>(c.b * 255);
      pixel[3] = 255;
    }
  // Checker is sampled without smoothing, which keeps the borders of its squares hard.
  texture->filterLinear = pattern != Pattern::Checker;
  texture->MarkChanged();
  return texture;
}

// The cube and the gem are built on first use and then shared by the looks that name them, so a
// change to one of these meshes shows on several balls. A name outside the three is a mistake in
// the table and throws.
std::shared_ptr<platform::Mesh> LookMesh(const std::string& mesh) {
  if (mesh == "Sphere") return platform::PrimitiveMesh(PrimitiveType::Sphere);
  if (mesh == "Cube") {
    static const auto cube = platform::CreateBoxMesh(glm::vec3(0.86f));  // a block fills a ball's place
    return cube;
  }
  if (mesh == "Gem") {
    static const auto gem = platform::CreateSphereMesh(6, 4);  // few facets: cut, not round
    return gem;
  }
  throw std::logic_error("unknown ball mesh \"" + mesh + "\"");
}

std::shared_ptr<platform::Material> LookMaterial(const BallLook& look) {
  const bool patterned = look.pattern != Pattern::Plain;
  // A patterned look keeps its colours in the texture, under a white tint.
  auto material =
      std::make_shared<platform::Material>(look.unlit ? platform::Shaders::kUnlit : platform::Shaders::kStandard,
                                           patterned ? Color::White() : ParseHexColor(look.color));
  material->name = look.name;
  material->SetFloat("_Glossiness", look.gloss);
  if (patterned)
    material->mainTexture = PatternTexture(look.pattern, ParseHexColor(look.color), ParseHexColor(look.second));
  return material;
}

// ---- Pilots ----------------------------------------------------------------------------------

struct Piece {
  PrimitiveType type;
  const char* name;
  // Measured from the pilot's root, not from a bone; AddLookPiece converts it.
  glm::vec3 position;
  glm::vec3 scale;
  const char* color;
};

struct PilotLook {
  const char* name;
  const char* body;
  const char* head;
  std::vector<Piece> extra;
};

// The recipes made by RegisterPilots keep references into this list, so it must stay static and
// must not be changed after it is built.
const std::vector<PilotLook>& PilotLooks() {
  static const std::vector<PilotLook> looks = {
      {"PilotPilot",
       "#F08A2E",
       "#F4C9A0",
       {{PrimitiveType::Cube, "Visor", {0, 0.66f, -0.12f}, {0.2f, 0.07f, 0.05f}, "#23324F"},
        {PrimitiveType::Sphere, "Helmet", {0, 0.72f, 0.02f}, {0.29f, 0.16f, 0.28f}, "#F2F2F2"}}},
      {"PilotFarmer",
       "#3A6EA5",
       "#F4C9A0",
       {{PrimitiveType::Cylinder, "HatBrim", {0, 0.76f, 0}, {0.46f, 0.015f, 0.46f}, "#E9C46A"},
        {PrimitiveType::Cylinder, "HatTop", {0, 0.83f, 0}, {0.24f, 0.06f, 0.24f}, "#E0B44F"},
        {PrimitiveType::Cube, "Strap", {0, 0.36f, -0.13f}, {0.2f, 0.14f, 0.02f}, "#2A4F7A"}}},
      {"PilotRobot",
       "#9AA3AD",
       "#C9CFD6",
       {{PrimitiveType::Cube, "BoxHead", {0, 0.66f, 0}, {0.3f, 0.27f, 0.28f}, "#C9CFD6"},
        {PrimitiveType::Cube, "Eyes", {0, 0.68f, -0.145f}, {0.2f, 0.06f, 0.02f}, "#3CF7FF"},
        {PrimitiveType::Cylinder, "Antenna", {0, 0.86f, 0}, {0.025f, 0.06f, 0.025f}, "#6B747E"},
        {PrimitiveType::Sphere, "AntennaTip", {0, 0.93f, 0}, glm::vec3(0.06f), "#FFD23F"}}},
      {"PilotKnight",
       "#B8C2CC",
       "#D5DCE3",
       {{PrimitiveType::Sphere, "Helm", {0, 0.67f, 0}, {0.3f, 0.3f, 0.3f}, "#D5DCE3"},
        {PrimitiveType::Cube, "Slit", {0, 0.67f, -0.14f}, {0.18f, 0.03f, 0.03f}, "#1E2430"},
        {PrimitiveType::Capsule, "Plume", {0, 0.86f, 0.04f}, {0.06f, 0.08f, 0.16f}, "#3D6BFF"}}},
      {"PilotAstronaut",
       "#F3F5F8",
       "#F4C9A0",
       {{PrimitiveType::Sphere, "Helmet", {0, 0.66f, 0}, glm::vec3(0.36f), "#FFFFFF"},
        {PrimitiveType::Sphere, "Visor", {0, 0.66f, -0.08f}, {0.26f, 0.2f, 0.22f}, "#E3A92B"},
        {PrimitiveType::Cube, "Pack", {0, 0.32f, 0.15f}, {0.22f, 0.26f, 0.08f}, "#C5CCD6"}}},
      {"PilotDiver",
       "#FFD23F",
       "#F4C9A0",
       {{PrimitiveType::Sphere, "Helmet", {0, 0.66f, 0}, glm::vec3(0.36f), "#C9A05A"},
        {PrimitiveType::Cylinder, "Window", {0, 0.66f, -0.16f}, {0.18f, 0.02f, 0.18f}, "#7FD8FF"}}},
      {"PilotKing",
       "#7B3FC9",
       "#F4C9A0",
       {{PrimitiveType::Cylinder, "Crown", {0, 0.8f, 0}, {0.22f, 0.05f, 0.22f}, "#FFC93C"},
        {PrimitiveType::Sphere, "Jewel", {0, 0.8f, -0.11f}, glm::vec3(0.05f), "#3CF7FF"},
        {PrimitiveType::Cube, "Collar", {0, 0.5f, 0}, {0.32f, 0.05f, 0.3f}, "#FFFFFF"}}},
      {"PilotAlien",
       "#B9C3CF",
       "#7CE35A",
       {{PrimitiveType::Sphere, "EyeLeft", {-0.06f, 0.68f, -0.11f}, {0.08f, 0.1f, 0.04f}, "#111418"},
        {PrimitiveType::Sphere, "EyeRight", {0.06f, 0.68f, -0.11f}, {0.08f, 0.1f, 0.04f}, "#111418"},
        {PrimitiveType::Sphere, "Dome", {0, 0.72f, 0}, {0.3f, 0.34f, 0.3f}, "#7CE35A"}}},
      {"PilotWizard",
       "#2F55C9",
       "#F4C9A0",
       {{PrimitiveType::Cylinder, "HatBrim", {0, 0.76f, 0}, {0.42f, 0.015f, 0.42f}, "#24409A"},
        {PrimitiveType::Cylinder, "HatCone", {0, 0.86f, 0}, {0.18f, 0.1f, 0.18f}, "#2F55C9"},
        {PrimitiveType::Cylinder, "HatTip", {0, 0.98f, 0}, {0.08f, 0.06f, 0.08f}, "#2F55C9"},
        {PrimitiveType::Sphere, "Star", {0, 0.86f, -0.09f}, glm::vec3(0.05f), "#FFE14A"},
        {PrimitiveType::Cube, "Beard", {0, 0.56f, -0.11f}, {0.16f, 0.14f, 0.04f}, "#F2F2F2"}}},
  };
  return looks;
}

void AddPiece(const Piece& piece, platform::Transform& parent) {
  GameObject& object = platform::CreatePrimitive(piece.type, piece.name, &parent);
  object.transform().SetLocalPosition(piece.position);
  object.transform().SetLocalScale(piece.scale);
  object.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(SharedLitMaterial(ParseHexColor(piece.color)));
}

// A piece of a look rides the bone it sits on, so it falls with the ragdoll.
void AddLookPiece(const Piece& piece, const PilotRig& rig) {
  // Height alone picks the bone: a strap at 0.36 goes to the body, a hat brim at 0.76 to the head.
  // The king's collar at exactly 0.5 counts as head.
  const bool onHead = piece.position.y >= 0.5f;
  Piece local = piece;
  // Turns a height above the root into one relative to the bone: the brim's 0.76 becomes 0.12 on
  // the head, the strap's 0.36 becomes 0.06 on the body. The two offsets have to match the bone
  // heights of the rig, or pieces float or sink.
  local.position -= onHead ? glm::vec3(0, 0.64f, 0) : glm::vec3(0, 0.3f, 0);
  AddPiece(local, onHead ? *rig.head : *rig.body);
}

// ---- Icons -----------------------------------------------------------------------------------

constexpr int kIconPixels = 128;

using Shade = std::function<Color(glm::vec2 p, float& coverage)>;

std::shared_ptr<platform::Texture> PaintIcon(const Shade& shade) {
  auto texture = std::make_shared<platform::Texture>(kIconPixels, kIconPixels);
  for (int y = 0; y < kIconPixels; ++y)
    for (int x = 0; x < kIconPixels; ++x) {
      // p in [-1, 1], y up.
      const glm::vec2 p{(x + 0.5f) / kIconPixels * 2 - 1, (y + 0.5f) / kIconPixels * 2 - 1};
      // Starts at 0, so a shade that leaves it alone gives a transparent pixel. Coverage becomes
      // the alpha below; the alpha of the returned colour is ignored.
      float coverage = 0;
      const Color c = shade(p, coverage);
      uint8_t* pixel = &texture->pixels[(static_cast<size_t>(y) * kIconPixels + x) * 4];
      // The clamp is needed because Lit can return more than 1, and converting a float beyond the
      // range of uint8_t is undefined.
      pixel[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
      pixel[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
      pixel[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
      pixel[3] = static_cast<uint8_t>(std::clamp(coverage, 0.0f, 1.0f) * 255);
    }
  texture->MarkChanged();
  return texture;
}

// Antialiased coverage of a signed distance given in icon units (negative inside).
float Edge(float distance) { return platform::Coverage(distance * kIconPixels * 0.5f); }

// Shades a flat shape as if it were round. With p at the centre the light factor is 0.78; at
// distance radius it reaches 1.10 towards the light and 0.46 on the far side. The radius must not
// be 0, and p is relative to the centre of the shape being lit.
Color Lit(Color base, glm::vec2 p, float radius) {
  // Light from the top left, a highlight near it.
  const float light = 0.78f + 0.32f * glm::dot(glm::normalize(glm::vec2(-0.6f, 0.8f)), p / radius);
  // The highlight is 1 at its own centre and fades to 0 at 1 / 3.2, about 0.31 of the radius. The
  // max stops it from darkening the rest.
  const float spot = std::max(0.0f, 1 - glm::length(p / radius - glm::vec2(-0.35f, 0.4f)) * 3.2f);
  return Color(base.r * light + spot * 0.5f, base.g * light + spot * 0.5f, base.b * light + spot * 0.5f, 1);
}

Color PatternAt(const BallLook& look, glm::vec2 p) {
  const Color a = ParseHexColor(look.color);
  const Color b = look.second ? ParseHexColor(look.second) : a;
  switch (look.pattern) {
    case Pattern::Checker:
      // The remainder can be -1 left of or below the centre, so it is tested as non-zero rather
      // than compared with 1. At (-0.1, 0.1) the floors are -1 and 0, the remainder is -1 and the
      // second colour is chosen.
      return (static_cast<int>(std::floor(p.x * 3.0f)) + static_cast<int>(std::floor(p.y * 3.0f))) % 2 ? b : a;
    case Pattern::Bands:
      // Adding 10 keeps the number positive over the whole icon, and being even it does not swap
      // the colours. Height 0 gives 10 and the first colour; height 0.3 gives 11.35, so 11 and the
      // second.
      return static_cast<int>(std::floor(p.y * 4.5f + 10)) % 2 ? b : a;
    case Pattern::Speckles:
      return std::sin(p.x * 11) * std::sin(p.y * 9 + 1) > 0.55f ? b : a;
    case Pattern::Plain:
      return a;
  }
  return a;
}

// A ball skin's icon: its looks side by side in slices of one disc (a cube shows as a block).
std::shared_ptr<platform::Texture> BallIcon(const std::vector<const BallLook*>& looks) {
  // The first look decides the outline for the whole icon, so a skin should not mix cubes with
  // round looks. The list must not be empty, since front() is undefined then.
  const bool block = std::string(looks.front()->mesh) == "Cube";
  return PaintIcon([looks, block](glm::vec2 p, float& coverage) {
    const float radius = 0.82f;
    const float distance = block ? platform::RoundedBox(p, glm::vec2(0.72f), 0.16f) : glm::length(p) - radius;
    coverage = Edge(distance);
    const float angle = std::atan2(p.y, p.x) + 3.14159265f;  // 0 .. 2 pi
    // Maps the angle to a look. With three looks, a point straight to the right has angle pi, so
    // 0.5 * 3 = 1.5 and slice 1. A full turn would give 3, one past the end, which the min brings
    // back to 2.
    const size_t slice =
        std::min(looks.size() - 1, static_cast<size_t>(angle / (2 * 3.14159265f) * static_cast<float>(looks.size())));
    Color base = PatternAt(*looks[slice], p);
    if (std::string(looks[slice]->mesh) == "Gem") {
      // Facets: a few flat shades.
      const int facet = static_cast<int>(std::floor((angle / (2 * 3.14159265f)) * 6)) % 3;
      // Six sectors run through the factors 0.85, 0.95 and 1.05 twice, so neighbouring sectors
      // differ in brightness.
      const float shade = 0.85f + 0.1f * static_cast<float>(facet);
      base = Color(base.r * shade, base.g * shade, base.b * shade, 1);
    }
    // A dark rim keeps a pale skin readable on the light cell.
    const float rim = Edge(distance + 0.05f);
    Color lit = Lit(base, p, radius);
    // On the outline itself rim is measured 0.05 units outside, about 3 pixels, so it falls
    // towards 0 and the colour drops to 0.55 of its strength. Further inside rim is 1 and the
    // colour stays as lit.
    return Color(lit.r * (0.55f + 0.45f * rim), lit.g * (0.55f + 0.45f * rim), lit.b * (0.55f + 0.45f * rim), 1);
  });
}

// A pilot's icon: head and shoulders in its colours, with its headgear's main colour on top.
std::shared_ptr<platform::Texture> PilotIcon(const PilotLook& look) {
  const Color body = ParseHexColor(look.body);
  const Color head = ParseHexColor(look.head);
  // The headgear shows: the highest piece.
  const Piece* top = nullptr;
  // The strict comparison keeps the earlier piece on a tie. The king's crown and jewel are both at
  // 0.8, so the crown, listed first, gives the colour. Table order therefore matters.
  for (const Piece& piece : look.extra)
    if (!top || piece.position.y > top->position.y) top = &piece;
  const Color gear = top ? ParseHexColor(top->color) : head;
  // Used for the box head alone, so the robot's head piece must stay first in its list.
  const Color first = look.extra.empty() ? head : ParseHexColor(look.extra.front().color);
  const bool boxHead = std::string(look.name) == "PilotRobot";
  return PaintIcon([=](glm::vec2 p, float& coverage) {
    const float shoulders = platform::RoundedBox(p - glm::vec2(0, -0.62f), glm::vec2(0.62f, 0.38f), 0.3f);
    const glm::vec2 headCentre{0, 0.12f};
    const float headShape = boxHead ? platform::RoundedBox(p - headCentre, glm::vec2(0.4f, 0.36f), 0.08f)
                                    : glm::length(p - headCentre) - 0.42f;
    const float gearShape = platform::RoundedBox(p - glm::vec2(0, 0.56f), glm::vec2(0.46f, 0.12f), 0.1f);
    const float eyes =
        std::min(glm::length(p - glm::vec2(-0.14f, 0.12f)), glm::length(p - glm::vec2(0.14f, 0.12f))) - 0.055f;
    // The largest of the coverages joins the shapes into one silhouette. A box head leaves the
    // headgear out, here and in the colours below.
    coverage = std::max({Edge(shoulders), Edge(headShape), boxHead ? 0.0f : Edge(gearShape)});
    // Colours are laid from back to front: body, head, headgear, then eyes, each replacing the one
    // before where it covers more than half a pixel. The choice is hard, and the soft outer edge
    // comes from coverage.
    Color c = Lit(body, p - glm::vec2(0, -0.6f), 0.8f);
    if (Edge(headShape) > 0.5f) c = Lit(boxHead ? first : head, p - headCentre, 0.5f);
    if (!boxHead && Edge(gearShape) > 0.5f) c = Lit(gear, p - glm::vec2(0, 0.56f), 0.5f);
    if (Edge(eyes) > 0.5f && Edge(headShape) > 0.5f) c = Color(0.1f, 0.12f, 0.18f, 1);
    return c;
  });
}

// The cell's outline, drawn behind the icon: a soft white disc.
std::shared_ptr<platform::Texture> OutlineIcon() {
  return PaintIcon([](glm::vec2 p, float& coverage) {
    // The radius of 0.96 is wider than the 0.82 of a ball icon, so a white ring shows round it.
    // The factor caps the alpha at 0.9.
    coverage = Edge(glm::length(p) - 0.96f) * 0.9f;
    return Color(1, 1, 1, 1);
  });
}

// ---- Registry --------------------------------------------------------------------------------

struct Registry {
  // The prefab pointers are borrowed from PrefabRegistry, while the sprites further down are held
  // here by shared ownership.
  std::map<std::string, const platform::Prefab*> ballLooks;
  std::map<std::string, const platform::Prefab*> pilots;
  std::set<std::string> rigged;
  std::map<std::string, std::shared_ptr<platform::Sprite>> sprites;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void AddSprite(const std::string& name, std::shared_ptr<platform::Texture> texture) {
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = name;
  sprite->texture = std::move(texture);
  // Reads the size through the sprite, because the texture argument was moved away on the line
  // before and is null by now.
  sprite->rect = {0, 0, static_cast<float>(sprite->texture->width), static_cast<float>(sprite->texture->height)};
  TheRegistry().sprites[name] = std::move(sprite);
}

const BallLook& LookNamed(const std::string& name) {
  for (const BallLook& look : kBallLooks)
    if (name == look.name) return look;
  throw std::logic_error("no ball look \"" + name + "\"");
}

// The icon of a ball skin made of several looks.
void AddBallSkinIcon(const std::string& spriteName, const std::vector<std::string>& lookNames) {
  // These pointers lead into kBallLooks, which lasts for the whole run. A misspelt look name
  // throws in LookNamed instead of leaving a gap in the icon.
  std::vector<const BallLook*> looks;
  for (const std::string& name : lookNames) looks.push_back(&LookNamed(name));
  AddSprite(spriteName, BallIcon(looks));
}

void RegisterBallLooks() {
  // A patterned material paints its texture: made once a run, shared by the recipes of every build.
  struct Parts {
    std::shared_ptr<platform::Mesh> mesh;
    std::shared_ptr<platform::Material> material;
  };
  static const std::vector<Parts> parts = [] {
    std::vector<Parts> made;
    for (const BallLook& look : kBallLooks) made.push_back({LookMesh(look.mesh), LookMaterial(look)});
    return made;
  }();
  // parts was filled in table order, so one index serves both arrays. The recipe copies the shared
  // pointers, and balls built from it use one mesh and one material; changing either on one ball
  // would change the others. A repeated call stores the newly returned prefab over the old entry.
  for (size_t i = 0; i < std::size(kBallLooks); ++i)
    TheRegistry().ballLooks[kBallLooks[i].name] =
        &platform::PrefabRegistry::Register(kBallLooks[i].name, [look = parts[i]](GameObject& root) {
          root.AddComponent<platform::MeshFilter>().sharedMesh = look.mesh;
          root.AddComponent<platform::MeshRenderer>().SetSharedMaterial(look.material);
        });
}

void RegisterPilots() {
  for (const PilotLook& look : PilotLooks()) {
    TheRegistry().pilots[look.name] = &platform::PrefabRegistry::Register(look.name, [&look](GameObject& root) {
      // The rig has to exist first, because the extra pieces are attached to its bones.
      const PilotRig rig = BuildPilotRig(root, look.body, look.head);
      for (const Piece& piece : look.extra) AddLookPiece(piece, rig);
    });
    TheRegistry().rigged.insert(look.name);
  }
}

void PaintShopSprites() {
  // The sprite name is "Icon" plus the look's name, as in IconBallLemon, and the catalogues must
  // use exactly that. The shared icons below have names of their own, so they replace none of
  // these.
  for (const BallLook& look : kBallLooks) AddSprite(std::string("Icon") + look.name, BallIcon({&look}));
  // Skins of several looks show them all.
  AddBallSkinIcon("IconBallBlocks", {"BallBlocksOrange", "BallBlocksBlue", "BallBlocksGreen"});
  AddBallSkinIcon("IconBallRainbow", {"BallRainbowOrange", "BallRainbowYellow", "BallRainbowGreen", "BallRainbowBlue",
                                      "BallRainbowViolet"});
  AddBallSkinIcon("IconBallGems", {"BallGemEmerald", "BallGemSapphire", "BallGemAmethyst"});
  AddBallSkinIcon("IconBallNeon", {"BallNeonCyan", "BallNeonLime", "BallNeonPink"});
  AddBallSkinIcon("IconBallPlanets",
                  {"BallPlanetEarth", "BallPlanetMars", "BallPlanetJupiter", "BallPlanetNeptune", "BallPlanetSaturn"});
  for (const PilotLook& look : PilotLooks()) AddSprite(std::string("Icon") + look.name, PilotIcon(look));
  AddSprite("CellOutline", OutlineIcon());
  AddSprite("RewardOutline", OutlineIcon());
}

}  // namespace

void RegisterShopModels() {
  // Registration is repeated on each call, which renews the prefab pointers, while the static
  // below limits the painting to the first. ParseShopCatalogue calls this for each file, so
  // repeated calls have to stay cheap.
  RegisterBallLooks();
  RegisterPilots();
  // Painting is slow and a sprite holds no recipe: the pictures are made once a run.
  static const bool painted = (PaintShopSprites(), true);
  (void)painted;
}

const platform::Prefab* FindBallLook(const std::string& name) {
  const auto& looks = TheRegistry().ballLooks;
  auto found = looks.find(name);
  // An unknown name gives null instead of an error, so the caller can report it with the place it
  // was read from.
  return found == looks.end() ? nullptr : found->second;
}

const platform::Prefab* FindPilotModel(const std::string& name) {
  const auto& pilots = TheRegistry().pilots;
  auto found = pilots.find(name);
  return found == pilots.end() ? nullptr : found->second;
}

bool HasPilotRig(const std::string& templateName) { return TheRegistry().rigged.contains(templateName); }

const platform::Sprite* FindShopSprite(const std::string& name) {
  const auto& sprites = TheRegistry().sprites;
  auto found = sprites.find(name);
  // The registry keeps ownership of the sprite; callers must not delete it.
  return found == sprites.end() ? nullptr : found->second.get();
}

}  // namespace vendaloo
