#pragma once
// BluePrintsConfig: the blueprint template of every theme.
#include <string>
#include <vector>

#include "model/ThemeType.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"

namespace vendaloo {

struct BluePrintVariant {
  vendaloo::ThemeType ThemeType = ThemeType::Default;
  const platform::Prefab* BluePrint = nullptr;  // its root carries a BluePrint component
};

class BluePrintsConfig : public platform::Asset {
 public:
  std::vector<BluePrintVariant> bluePrintVariants;

  // The template of the first variant whose theme is named themeType; none if no theme is.
  const platform::Prefab* GetBluePrint(const std::string& themeType) const;
};

}  // namespace vendaloo
