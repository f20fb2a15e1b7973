#pragma once
// Material: a shader name with named colour and float properties and a main texture.
// Renderers share materials; a renderer's own copy is made only when code asks for it
// (Renderer::material), and per-renderer values go in a MaterialPropertyBlock instead.
#include <map>
#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/render/Texture.h"

namespace platform {

// Shaders the GLES renderer knows; any other name draws as "Standard".
namespace Shaders {
inline constexpr const char* kStandard = "Standard";          // lit by the sun and the sky
inline constexpr const char* kUnlit = "Unlit";                // colour times texture
inline constexpr const char* kSprite = "Sprites/Default";     // unlit, alpha blended
inline constexpr const char* kParticles = "Particles/Alpha";  // soft round particles, alpha blended
inline constexpr const char* kParticlesAdditive = "Particles/Additive";
inline constexpr const char* kSkyGradient = "Skybox/Gradient";  // "_TopColor", "_HorizonColor", "_BottomColor"
}  // namespace Shaders

class Material : public Asset {
 public:
  Material() = default;
  explicit Material(std::string shaderName, const Color& mainColor = Color::White());

  std::string shader = Shaders::kStandard;
  std::shared_ptr<Texture> mainTexture;
  bool transparent = false;  // drawn after opaque geometry, back to front, alpha blended

  // "_Color" is the main colour every shader reads; "_Glossiness" (0..1) the shine of lit ones.
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& value) { SetColor("_Color", value); }

  void SetColor(const std::string& property, const Color& value) { colors_[property] = value; }
  Color GetColor(const std::string& property) const;  // white when unset
  bool HasColor(const std::string& property) const { return colors_.contains(property); }
  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  float GetFloat(const std::string& property) const;  // 0 when unset
  bool HasFloat(const std::string& property) const { return floats_.contains(property); }
  bool HasProperty(const std::string& property) const { return HasColor(property) || HasFloat(property); }

  std::shared_ptr<Material> Clone() const;

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
};

// The white lit material renderers draw with when they have none.
std::shared_ptr<Material> DefaultMaterial();

}  // namespace platform
