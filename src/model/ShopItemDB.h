#pragma once
// ShopItemDB: one shop catalogue, a data asset. Its key is also the equipment slot key; an epic
// catalogue's key, and the key of every item in it, holds a capital "E".
#include <string>

#include "framework/utilities/Database.h"
#include "model/ShopItemData.h"

namespace platform {
class Prefab;
class Sprite;
}  // namespace platform

namespace vendaloo {

class ShopItemDB : public tovarn::Database<ShopItemData> {
 public:
  std::string DisplayName;  // the tab's title
  std::string dbKey;
  const platform::Sprite* IconActive = nullptr;
  const platform::Sprite* IconInActive = nullptr;
  const platform::Prefab* ChooseBtnPrefab = nullptr;
  const platform::Prefab* ShopPanelPrefab = nullptr;
  // Editor aids for filling a catalogue; nothing reads them while the game runs.
  std::string objPattern;
  std::string spritePattern;
  std::string outLineSpritePattern;
  std::string RewardFillSpritePattern;
  bool setPrice = false;
  int price = 0;

  const std::string& DBKey() const { return dbKey; }
  // The item of that key, or none.
  const ShopItemData* Find(const std::string& itemKey) const {
    for (const ShopItemData& item : elementsList)
      if (item.key == itemKey) return &item;
    return nullptr;
  }
  static bool IsEpicKey(const std::string& key) { return key.find('E') != std::string::npos; }
};

}  // namespace vendaloo
