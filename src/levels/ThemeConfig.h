#pragma once
// ThemeConfig: the look of one theme's levels: the environment template, the sky and the fog.
#include <memory>

#include "model/ThemeType.h"
#include "platform/Color.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/render/Material.h"

namespace vendaloo {

class ThemeConfig : public platform::Asset {
 public:
  vendaloo::ThemeType ThemeType = ThemeType::Default;
  const platform::Prefab* Prefab = nullptr;  // the environment: ground and scenery
  std::shared_ptr<platform::Material> SkyBox;
  platform::Color FogColor = platform::Color::White();
  float FogDensity = 0;
};

}  // namespace vendaloo
