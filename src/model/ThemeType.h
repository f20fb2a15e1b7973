#pragma once
// ThemeType: the theme of a level loop. Blueprint ids are the names of its values.
#include <array>
#include <cstdint>
#include <span>

#include "framework/utilities/FramerokExtensions.h"

namespace vendaloo {

enum class ThemeType : int32_t {
  Default = 0,
  Pirate = 1,
  War = 2,
  Ufo = 3,
};

inline constexpr std::array<tovarn::EnumName<ThemeType>, 4> kThemeTypeNames{{
    {ThemeType::Default, "Default"},
    {ThemeType::Pirate, "Pirate"},
    {ThemeType::War, "War"},
    {ThemeType::Ufo, "Ufo"},
}};
constexpr std::span<const tovarn::EnumName<ThemeType>> EnumNames(ThemeType) { return kThemeTypeNames; }

}  // namespace vendaloo
