#pragma once
// UpgradeUI: the view of one upgrade button: icon, name, level, and the price on a coin plate
// or the video badge. Either button raises OnBuyBtnPressed.
#include <string>

#include "framework/events/Event.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vendaloo {

class UpgradeUI : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Button> buyBtn;
  platform::Ref<platform::Button> rewardedBtn;
  platform::Ref<platform::Image> imageIcon;
  platform::Ref<platform::Image> currensyBackGround;
  platform::Ref<platform::Text> priceText;
  platform::Ref<platform::Text> levelText;
  platform::Ref<platform::Text> nameText;
  platform::Ref<platform::GameObject> rewardedPanel;
  platform::Ref<platform::GameObject> currencyPanel;
  const platform::Sprite* hasMoneySprite = nullptr;
  const platform::Sprite* notEnoughMoneySprite = nullptr;

  tovarn::Event<> OnBuyBtnPressed;

  void Awake() override;

  void SetIconSprite(const platform::Sprite* sprite);
  void UpdatePriceText(int price);
  void UpdateLevelText(int level);  // "LVL {0}"
  void UpdateNameText(const std::string& name);
  void SetRewardedPanel();
  void SetCurrencyPanel(bool hasEnoughMoney);
  // A refused purchase; nothing shows.
  void BuyCancelled() {}

  // Which of the two panels shows: true the video badge, false the coin plate.
  bool ShowsRewarded() const { return rewardedPanel && rewardedPanel->activeSelf(); }
};

}  // namespace vendaloo
