/*
 * Resolves a material's colour property through a hash map from shader name to property name,
 * filled lazily from the asset's pair list.
 */
#include "model/ShadersColorConfig.h"

#include "platform/render/Renderer.h"

namespace vendaloo {

namespace {
const std::string kDefaultColorProperty = "_Color";
}

const std::string& ShadersColorConfig::GetColorPropertyName(const platform::Renderer& renderer) {
  const auto material = renderer.sharedMaterial();
  return material ? GetColorPropertyName(*material) : kDefaultColorProperty;
}

const std::string& ShadersColorConfig::GetColorPropertyName(const platform::Material& material) {
  // Built on first use, and again if pairs were added since.
  if (colorPropertyByShader_.size() < shaderColorProperties.size()) {
    // The rebuild frees the stored strings, so a name returned earlier must not be held by
    // reference across calls that may rebuild.
    colorPropertyByShader_.clear();
    for (const ShaderColorProperty& pair : shaderColorProperties)
      colorPropertyByShader_.emplace(pair.Shader, pair.ColorPropertyName);
  }
  const auto found = colorPropertyByShader_.find(material.shader);
  return found == colorPropertyByShader_.end() ? kDefaultColorProperty : found->second;
}

}  // namespace vendaloo
