#pragma once
// EEquipmentStatus: where a shop item stands for the player.
#include <array>
#include <cstdint>
#include <span>

#include "framework/utilities/FramerokExtensions.h"

namespace vendaloo {

enum class EEquipmentStatus : int32_t {
  NotBought = 0,
  Bought = 1,  // owned, not worn
  Equiped = 2,
  Locked = 3,  // must be unlocked before it can be bought
};

inline constexpr std::array<tovarn::EnumName<EEquipmentStatus>, 4> kEquipmentStatusNames{{
    {EEquipmentStatus::NotBought, "NotBought"},
    {EEquipmentStatus::Bought, "Bought"},
    {EEquipmentStatus::Equiped, "Equiped"},
    {EEquipmentStatus::Locked, "Locked"},
}};
constexpr std::span<const tovarn::EnumName<EEquipmentStatus>> EnumNames(EEquipmentStatus) {
  return kEquipmentStatusNames;
}

}  // namespace vendaloo
