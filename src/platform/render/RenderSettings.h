#pragma once
// RenderSettings: the scene's sky, fog and ambient light. The render module resets them when it
// starts, so each engine (and each test) begins with the defaults.
#include <memory>

#include "platform/Color.h"
#include "platform/render/Material.h"

namespace platform {

enum class FogMode { Linear, Exponential, ExponentialSquared };

namespace DefaultLook {
inline constexpr Color kSkyTop = Color::FromBytes(104, 160, 226);
inline constexpr Color kSkyHorizon = Color::FromBytes(214, 230, 245);
inline constexpr Color kSkyBottom = Color::FromBytes(168, 180, 192);
}  // namespace DefaultLook

struct RenderSettings {
  // Drawn behind everything by cameras that clear to the sky. A "Skybox/Gradient" material reads
  // "_TopColor", "_HorizonColor" and "_BottomColor"; any other material gives a plain "_Color" sky.
  // Without one, the soft gradient of the three sky colours is used.
  static inline std::shared_ptr<Material> skybox;
  static inline Color skyTopColor = DefaultLook::kSkyTop;
  static inline Color skyHorizonColor = DefaultLook::kSkyHorizon;
  static inline Color skyBottomColor = DefaultLook::kSkyBottom;

  static inline bool fog = false;
  static inline FogMode fogMode = FogMode::Exponential;
  static inline Color fogColor = DefaultLook::kSkyHorizon;
  static inline float fogDensity = 0.01f;
  static inline float fogStartDistance = 0;
  static inline float fogEndDistance = 300;

  // Scales the light the sky and the ground bounce onto lit surfaces.
  static inline float ambientIntensity = 1;

  // Opaque meshes cast the sun's shadow on lit ones within shadowDistance metres of the camera.
  static inline bool shadows = true;
  static inline float shadowDistance = 24;
  static inline float shadowStrength = 0.8f;  // 1: the sun is fully blocked

  static void Reset() {
    skybox.reset();
    skyTopColor = DefaultLook::kSkyTop;
    skyHorizonColor = DefaultLook::kSkyHorizon;
    skyBottomColor = DefaultLook::kSkyBottom;
    fog = false;
    fogMode = FogMode::Exponential;
    fogColor = DefaultLook::kSkyHorizon;
    fogDensity = 0.01f;
    fogStartDistance = 0;
    fogEndDistance = 300;
    ambientIntensity = 1;
    shadows = true;
    shadowDistance = 24;
    shadowStrength = 0.8f;
  }
};

}  // namespace platform
