/*
 * Turns colour texts into colours and hands out one shared material for each exact colour value.
 */
#include "scene/SceneColors.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include "platform/render/Material.h"

namespace vendaloo {

platform::Color ParseHexColor(const std::string& text) {
  const bool valid = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!valid) throw std::runtime_error("not a colour: \"" + text + "\"");
  // The check above leaves only hex digits, so stoi can't fail: "#FF8000" gives 255, 128, 0 and
  // alpha 255.
  auto byte = [&text](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16); };
  return platform::Color::FromBytes(byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 255);
}

std::shared_ptr<platform::Material> SharedLitMaterial(const platform::Color& color) {
  // Weak pointers let a material go once its last user drops it; the next request for that colour
  // makes a new one. A change to a returned material shows on all its users.
  static std::map<std::tuple<float, float, float, float>, std::weak_ptr<platform::Material>> cache;
  const auto key = std::make_tuple(color.r, color.g, color.b, color.a);
  if (auto existing = cache[key].lock()) return existing;
  auto material = std::make_shared<platform::Material>(platform::Shaders::kStandard, color);
  material->SetFloat("_Glossiness", 0.35f);
  cache[key] = material;
  return material;
}

}  // namespace vendaloo
