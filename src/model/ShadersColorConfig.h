#pragma once
// ShadersColorConfig: which material property holds the colour, per shader. Ball skins,
// damage tints and splash colours all ask it; a shader that is not listed uses "_Color".
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Resources.h"

namespace platform {
class Material;
class Renderer;
}  // namespace platform

namespace vendaloo {

class ShadersColorConfig : public platform::Asset {
 public:
  struct ShaderColorProperty {
    std::string Shader;
    std::string ColorPropertyName;
  };
  // A shader must not be listed twice.
  std::vector<ShaderColorProperty> shaderColorProperties;

  // Uses the renderer's shared material.
  const std::string& GetColorPropertyName(const platform::Renderer& renderer);
  const std::string& GetColorPropertyName(const platform::Material& material);

 private:
  std::unordered_map<std::string, std::string> colorPropertyByShader_;
};

}  // namespace vendaloo
