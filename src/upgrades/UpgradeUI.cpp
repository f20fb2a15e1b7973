/*
 * Writes given values into whichever widgets the scene has wired up and skips the rest. Both
 * buttons raise the same event without arguments, so a listener has to ask ShowsRewarded which
 * offer was pressed.
 */
#include "upgrades/UpgradeUI.h"

namespace vendaloo {

void UpgradeUI::Awake() {
  for (auto* button : {buyBtn.Get(), rewardedBtn.Get()}) {
    if (!button) continue;
    button->onClick.AddListener(*this, [this] { OnBuyBtnPressed.Invoke(); });
  }
}

void UpgradeUI::SetIconSprite(const platform::Sprite* sprite) {
  if (imageIcon) imageIcon->sprite = sprite;
}

void UpgradeUI::UpdatePriceText(int price) {
  if (priceText) priceText->text = std::to_string(price);
}

void UpgradeUI::UpdateLevelText(int level) {
  if (levelText) levelText->text = "LVL " + std::to_string(level);
}

void UpgradeUI::UpdateNameText(const std::string& name) {
  if (nameText) nameText->text = name;
}

void UpgradeUI::SetRewardedPanel() {
  if (rewardedPanel) rewardedPanel->SetActive(true);
  if (currencyPanel) currencyPanel->SetActive(false);
}

// The plate's sprite is chosen only during this call, so it must be called again whenever the
// coins or the price change.
void UpgradeUI::SetCurrencyPanel(bool hasEnoughMoney) {
  if (rewardedPanel) rewardedPanel->SetActive(false);
  if (currencyPanel) currencyPanel->SetActive(true);
  if (currensyBackGround) currensyBackGround->sprite = hasEnoughMoney ? hasMoneySprite : notEnoughMoneySprite;
}

}  // namespace vendaloo
