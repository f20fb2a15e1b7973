#pragma once
// ERarity: a shop item is common (bought with coins) or epic (won only).
#include <array>
#include <cstdint>
#include <span>

#include "framework/utilities/FramerokExtensions.h"

namespace vendaloo {

enum class ERarity : int32_t { common = 0, epic = 1 };

inline constexpr std::array<tovarn::EnumName<ERarity>, 2> kRarityNames{{
    {ERarity::common, "common"},
    {ERarity::epic, "epic"},
}};
constexpr std::span<const tovarn::EnumName<ERarity>> EnumNames(ERarity) { return kRarityNames; }

}  // namespace vendaloo
