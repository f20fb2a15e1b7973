/*
 * Resolves a blueprint id to its template by comparing it with the theme names in list order.
 */
#include "drawing/BluePrintsConfig.h"

namespace vendaloo {

const platform::Prefab* BluePrintsConfig::GetBluePrint(const std::string& themeType) const {
  for (const BluePrintVariant& variant : bluePrintVariants)
    if (tovarn::FramerokExtensions::GetName(variant.ThemeType) == themeType) return variant.BluePrint;
  return nullptr;
}

}  // namespace vendaloo
