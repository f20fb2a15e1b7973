/*
 * Swaps the drawing screen and the shop screen, along with the objects that belong to each. OnInit
 * looks up both screens and ties the open and close buttons to SwitchShop, so it must run before
 * any switch.
 */
#include "shop/SwitchingShopSystem.h"

#include "framework/records/GameData.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/LoadingUIScreen.h"
#include "framework/screens/ShopUIScreen.h"
#include "framework/screens/UIManager.h"
#include "model/PlaneComponent.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace vendaloo {

void SwitchingShopSystem::OnInit() {
  if (_platformGO) _platformGO->SetActive(false);
  _shopScreen = &tovarn::UIManager::GetUIScreen<tovarn::ShopUIScreen>();
  _drawingScreen = &tovarn::UIManager::GetUIScreen<tovarn::DrawingUIScreen>();
  if (platform::Button* open = screen->OpenShopBtn()) open->onClick.AddListener(*this, [this] { SwitchShop(true); });
  if (platform::Button* close = _shopScreen->CloseButton())
    close->onClick.AddListener(*this, [this] { SwitchShop(false); });
}

// True opens the shop, false returns to drawing. The flag changes before any screen opens or
// closes, so code that asks IsShopOpen during the switch gets the new state.
void SwitchingShopSystem::SwitchShop(bool switchOffDrawing) {
  shopOpen_ = switchOffDrawing;
  if (_platformGO) _platformGO->SetActive(switchOffDrawing);
  // There may be no player fighter yet; the screens still switch.
  if (game->playerPlane) game->playerPlane->gameObject().SetActive(!switchOffDrawing);
  if (switchOffDrawing) {
    _drawingScreen->Close();
    _shopScreen->Open();
  } else {
    _drawingScreen->Open();
    _shopScreen->Close();
  }
  auto& loading = tovarn::UIManager::GetUIScreen<tovarn::LoadingUIScreen>();
  // The restart button is offered only while the shop is closed.
  loading.SetRestartButton(!switchOffDrawing);
}

}  // namespace vendaloo
