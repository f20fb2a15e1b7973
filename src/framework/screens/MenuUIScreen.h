#pragma once
// MenuUIScreen: the main menu, with the buttons that open the shop and the blueprint choice.
#include "framework/screens/OverlayScreen.h"
#include "platform/ui/Button.h"

namespace tovarn {

class MenuUIScreen : public OverlayScreen {
 public:
  // Scene data.
  platform::Ref<platform::Button> openShopBtn;
  platform::Ref<platform::Button> openSelectBluePrintBtn;

  platform::Button* OpenShopBtn() const { return openShopBtn.Get(); }
  platform::Button* OpenSelectBluePrintBtn() const { return openSelectBluePrintBtn.Get(); }
};

}  // namespace tovarn
