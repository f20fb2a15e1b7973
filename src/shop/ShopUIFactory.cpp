/*
 * Builds the two scene objects that represent a catalogue: its panel and the tab button that
 * selects it. CreateShopUI first has CreateNewPanel instantiate, name and decorate both, then
 * hands the items to the new panel. The results go back through reference parameters, and a
 * missing template or component ends the build with a logic_error.
 */
#include "shop/ShopUIFactory.h"

#include <stdexcept>

#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "shop/ChoosePanelBtn.h"
#include "shop/ShopPanel.h"

namespace vendaloo {

void ShopUIFactory::CreateShopUI(const std::vector<ShopItemData>& elements, const std::string& dBDisplayName,
                                 const platform::Sprite* iconActive, const platform::Sprite* iconInActive,
                                 const platform::Sprite* backSpriteAct, const platform::Sprite* backSpriteInAct,
                                 const std::string& dBKey, ShopPanel*& createdPanel, ChoosePanelBtn*& createdBtn) {
  CreateNewPanel(dBDisplayName, iconActive, iconInActive, createdPanel, createdBtn);
  // Runs last because it needs the panel just created. The panel is filed under the catalogue key,
  // while the display name serves only the object and the tab.
  createdPanel->InitPanel(elements, dBKey, backSpriteAct, backSpriteInAct);
}

void ShopUIFactory::CreateNewPanel(const std::string& panelName, const platform::Sprite* iconActive,
                                   const platform::Sprite* iconInActive, ShopPanel*& newPanel,
                                   ChoosePanelBtn*& choosePanelBtn) {
  // Checked before anything is instantiated, so a factory without templates adds nothing to the
  // scene.
  if (!shopPanelPrefab || !choosePanelBtnPrefab) throw std::logic_error("The shop factory has no templates");
  newPanel = platform::Instantiate(*shopPanelPrefab, parentOfPanel.Get()).GetComponent<ShopPanel>();
  choosePanelBtn = platform::Instantiate(*choosePanelBtnPrefab, parentOfChooseBtn.Get()).GetComponent<ChoosePanelBtn>();
  // The pointers are used right below, so a template without the expected component has to stop
  // here.
  if (!newPanel || !choosePanelBtn) throw std::logic_error("The shop's panel or tab template lacks its component");
  newPanel->gameObject().name = panelName;
  choosePanelBtn->SetName(panelName);
  choosePanelBtn->SetIcon(iconActive, iconInActive);
}

}  // namespace vendaloo
