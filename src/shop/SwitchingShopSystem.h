#pragma once
// SwitchingShopSystem: opens the shop from the menu's shop button in place of the drawing
// screen, and closes it again. The player's fighter and the skin preview platform swap with it.
#include "framework/screens/MenuUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
}

namespace tovarn {
class DrawingUIScreen;
class ShopUIScreen;
}  // namespace tovarn

namespace vendaloo {

class SwitchingShopSystem : public tovarn::GameSystemWithScreen<tovarn::MenuUIScreen>, public tovarn::IIniting {
 public:
  platform::Ref<platform::GameObject> _platformGO;  // scene value: the skin preview platform

  void OnInit() override;
  void SwitchShop(bool switchOffDrawing);
  bool IsShopOpen() const { return shopOpen_; }

 private:
  tovarn::DrawingUIScreen* _drawingScreen = nullptr;
  tovarn::ShopUIScreen* _shopScreen = nullptr;
  bool shopOpen_ = false;
};

}  // namespace vendaloo
