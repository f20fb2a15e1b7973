#pragma once
// ShopItemData: one catalogue entry of the shop. The skin itself is a template: a ball skin's
// main and further looks, or a pilot's model on the shared pilot rig.
#include <string>
#include <vector>

#include "model/EEquipmentStatus.h"
#include "model/ERarity.h"

namespace platform {
class Prefab;
class Sprite;
}  // namespace platform

namespace vendaloo {

struct ShopItemData {
  int price = 0;
  const platform::Sprite* sprite = nullptr;
  const platform::Sprite* RewardFill = nullptr;
  const platform::Sprite* RewardOutLine = nullptr;
  const platform::Sprite* IconOutLine = nullptr;
  const platform::Prefab* itemData = nullptr;
  std::vector<const platform::Prefab*> secondaryItemDatas;
  std::string key;
  vendaloo::ERarity ERarity = ERarity::common;
  EEquipmentStatus defaultStatus = EEquipmentStatus::NotBought;
  std::string title;  // the name shown to the player

  int Price() const { return price; }
  const platform::Sprite* Icon() const { return sprite; }
  const platform::Prefab* ItemObject() const { return itemData; }
  const std::vector<const platform::Prefab*>& ItemSecondaryObjects() const { return secondaryItemDatas; }
  const std::string& ItemKey() const { return key; }
  bool IsLockedByDefault() const { return defaultStatus == EEquipmentStatus::Locked; }
  bool IsDefault() const { return defaultStatus == EEquipmentStatus::Equiped; }
};

}  // namespace vendaloo
