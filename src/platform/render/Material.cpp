/*
 * Looks up named material values with fallbacks, copies materials, and supplies one default
 * material shared by its callers.
 */
#include "platform/render/Material.h"

namespace platform {

Material::Material(std::string shaderName, const Color& mainColor) : shader(std::move(shaderName)) {
  SetColor(mainColor);
}

Color Material::GetColor(const std::string& property) const {
  auto found = colors_.find(property);
  return found == colors_.end() ? Color::White() : found->second;
}

float Material::GetFloat(const std::string& property) const {
  auto found = floats_.find(property);
  return found == floats_.end() ? 0.0f : found->second;
}

// The property maps are copied by value, so setting a colour on the copy leaves the source alone,
// but both keep pointing at the same texture.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(shader);
  copy->name = name + " (Instance)";
  copy->mainTexture = mainTexture;
  copy->transparent = transparent;
  copy->colors_ = colors_;
  copy->floats_ = floats_;
  return copy;
}

std::shared_ptr<Material> DefaultMaterial() {
  // Built on the first call and kept; a change made through the returned pointer reaches every
  // user of the default.
  static const std::shared_ptr<Material> material = [] {
    auto made = std::make_shared<Material>(Shaders::kStandard);
    made->name = "Default";
    made->SetFloat("_Glossiness", 0.4f);
    return made;
  }();
  return material;
}

}  // namespace platform
