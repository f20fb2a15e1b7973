/*
 * Fills a shop cell from its item data and switches it between four looks: not bought, locked,
 * owned and worn. Each look calls Reset first and then sets only what differs, so the looks can
 * follow one another in any order.
 */
#include "shop/PanelItem.h"

#include "model/ShopItemData.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vendaloo {

void PanelItem::SetItemData(const ShopItemData& data) {
  itemKey = data.ItemKey();
  if (priceText) priceText->text = std::to_string(data.Price());
  if (iconImage) iconImage->sprite = data.Icon();
  if (iconOutLineImage) iconOutLineImage->sprite = data.IconOutLine;
}

void PanelItem::AddOnClick(std::function<void(const std::string&)> callback) {
  if (!button) return;
  // The key is read at the press, not at binding, so a cell given other data later reports its new
  // item.
  button->onClick.AddListener(*this, [this, callback = std::move(callback)] { callback(itemKey); });
}

void PanelItem::Reset() {
  platform::SetShown(lockView, false);
  platform::SetShown(priceHolder, false);
  platform::SetShown(checkmark, false);
  if (borderImage) borderImage->sprite = defaultBorder;
  if (button) button->interactable = true;
}

void PanelItem::SetNotBought() {
  Reset();
  platform::SetShown(priceHolder, true);
}

void PanelItem::SetLocked() {
  Reset();
  platform::SetShown(lockView, true);
  // Only the locked look blocks presses; the Reset of the next look allows them again.
  if (button) button->interactable = false;
}

void PanelItem::SetNotEquipped() {
  Reset();
  platform::SetShown(checkmark, true);
}

void PanelItem::SetEquipped() {
  Reset();
  platform::SetShown(checkmark, true);
  if (borderImage) borderImage->sprite = selectedBorder;
}

}  // namespace vendaloo
