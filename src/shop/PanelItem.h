#pragma once
// PanelItem: one cell of a shop panel: the item's icon on its outline, the price, a lock, a
// check mark and a border. Each look starts from Reset().
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UiForward.h"

namespace vendaloo {

struct ShopItemData;

class PanelItem : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Text> priceText;
  platform::Ref<platform::Image> iconImage;
  platform::Ref<platform::Image> iconOutLineImage;
  platform::Ref<platform::Image> borderImage;
  platform::Ref<platform::GameObject> priceHolder;
  platform::Ref<platform::GameObject> checkmark;
  platform::Ref<platform::GameObject> lockView;
  platform::Ref<platform::Button> button;
  const platform::Sprite* selectedBorder = nullptr;
  const platform::Sprite* defaultBorder = nullptr;

  const std::string& ItemKey() const { return itemKey; }

  void SetItemData(const ShopItemData& data);
  void UpdateItemUIData(const ShopItemData& data) { SetItemData(data); }
  // A press calls `callback` with the cell's item key.
  void AddOnClick(std::function<void(const std::string&)> callback);

  void Reset();
  void SetNotBought();
  void SetLocked();
  void SetNotEquipped();
  void SetEquipped();

 private:
  std::string itemKey;
};

}  // namespace vendaloo
