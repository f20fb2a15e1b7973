#pragma once
// LoadEnvironmentSystem: at the start of a level, works out the level's theme and place in its
// loop from the levels won, and puts up the theme's sky, fog and (hidden) environment.
#include <string>
#include <vector>

#include "framework/states/GameSystem.h"
#include "model/ThemeType.h"

namespace vendaloo {

class ThemeConfig;

class LoadEnvironmentSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene values.
  std::string resourcesPath;  // the resource folder of the ThemeConfig assets
  std::vector<ThemeType> themeOrder;
  int loopCount = 1;

  void OnInit() override;

 private:
  const ThemeConfig& FindTheme(ThemeType theme) const;
  static void ApplyLook(const ThemeConfig& theme);
};

}  // namespace vendaloo
