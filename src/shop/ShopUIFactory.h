/*
 * Declares the component that turns catalogue data into shop UI. CreateShopUI is the full build
 * and can be overridden; it goes through CreateNewPanel, which makes the pair without any items.
 */
#pragma once
// ShopUIFactory: builds a catalogue's panel and its tab button from templates.
// SkinShopUIFactory is the one the shop uses.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class Prefab;
class Sprite;
class Transform;
}  // namespace platform

namespace vendaloo {

class ChoosePanelBtn;
class ShopPanel;
struct ShopItemData;

class ShopUIFactory : public platform::Component {
 public:
  // Scene data.
  const platform::Prefab* shopPanelPrefab = nullptr;
  // Both templates must be set before the first build, or CreateNewPanel throws.
  const platform::Prefab* choosePanelBtnPrefab = nullptr;
  platform::Ref<platform::Transform> parentOfPanel;
  platform::Ref<platform::Transform> parentOfChooseBtn;

  virtual void CreateShopUI(const std::vector<ShopItemData>& elements, const std::string& dBDisplayName,
                            const platform::Sprite* iconActive, const platform::Sprite* iconInActive,
                            const platform::Sprite* backSpriteAct, const platform::Sprite* backSpriteInAct,
                            const std::string& dBKey, ShopPanel*& createdPanel, ChoosePanelBtn*& createdBtn);
  // Not virtual, and leaves the panel without key or cells; InitPanel has to follow.
  void CreateNewPanel(const std::string& panelName, const platform::Sprite* iconActive,
                      const platform::Sprite* iconInActive, ShopPanel*& newPanel, ChoosePanelBtn*& choosePanelBtn);
};

// Adds no behaviour; it is a separate type so that the shop's loader can refer to this factory by
// class.
class SkinShopUIFactory : public ShopUIFactory {};

}  // namespace vendaloo
