/*
 * Hands out the shop's scene references as raw pointers for other code to use, and switches the
 * get-money button off when UIManager::Awake subscribes the registered screens.
 */
#pragma once
// ShopUIScreen: the shop, with its tab buttons, panels and actions.
#include "framework/screens/UIScreen.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"

namespace tovarn {

class ShopUIScreen : public UIScreen {
 public:
  // Scene data.
  platform::Ref<platform::HorizontalLayoutGroup> buttonsParent;
  platform::Ref<platform::Transform> panelsParent;
  platform::Ref<platform::Button> closeButton;
  platform::Ref<platform::Button> buyButton;
  platform::Ref<platform::Button> getMoneyButton;
  platform::Ref<platform::Button> unlockRandomBtn;

  // buttonsParent refers to a layout group, so the getter goes through it to the transform; an
  // empty reference gives nullptr instead of being dereferenced.
  platform::Transform* ButtonsParent() const { return buttonsParent ? &buttonsParent->transform() : nullptr; }
  platform::Transform* PanelsParent() const { return panelsParent.Get(); }
  platform::Button* CloseButton() const { return closeButton.Get(); }
  platform::Button* BuyButton() const { return buyButton.Get(); }
  platform::Button* GetMoneyButton() const { return getMoneyButton.Get(); }
  platform::Button* UnlockRandomBtn() const { return unlockRandomBtn.Get(); }

  // The get-money button stays hidden.
  void Subscribe() override {
    // UIScreen::Open switches the screen's root object, not this button, so one call at
    // subscription is enough.
    if (getMoneyButton) getMoneyButton->gameObject().SetActive(false);
  }
};

}  // namespace tovarn
