#include "shop/PanelItem.h"

#include "model/ShopItemData.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vendaloo {

namespace {
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void PanelItem::SetItemData(const ShopItemData& data) {
  itemKey = data.ItemKey();
  if (priceText) priceText->text = std::to_string(data.Price());
  if (iconImage) iconImage->sprite = data.Icon();
  if (iconOutLineImage) iconOutLineImage->sprite = data.IconOutLine;
}

void PanelItem::AddOnClick(std::function<void(const std::string&)> callback) {
  if (!button) return;
  button->onClick.AddListener(*this, [this, callback = std::move(callback)] { callback(itemKey); });
}

void PanelItem::Reset() {
  Show(lockView, false);
  Show(priceHolder, false);
  Show(checkmark, false);
  if (borderImage) borderImage->sprite = defaultBorder;
  if (button) button->interactable = true;
}

void PanelItem::SetNotBought() {
  Reset();
  Show(priceHolder, true);
}

void PanelItem::SetLocked() {
  Reset();
  Show(lockView, true);
  if (button) button->interactable = false;
}

void PanelItem::SetNotEquipped() {
  Reset();
  Show(checkmark, true);
}

void PanelItem::SetEquipped() {
  Reset();
  Show(checkmark, true);
  if (borderImage) borderImage->sprite = selectedBorder;
}

}  // namespace vendaloo
