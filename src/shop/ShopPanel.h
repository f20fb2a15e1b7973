/*
 * Declares the panel that stands for one catalogue in the shop. InitPanel must run first, since it
 * sets the key and fills the cell list that the lookups and the swiping read.
 */
#pragma once
// ShopPanel: the cells of one catalogue on a pager, with its label and backgrounds.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
class Image;
class Prefab;
class Sprite;
class Text;
}  // namespace platform

namespace vendaloo {

class PageSwiper;
class PanelItem;
struct ShopItemData;

class ShopPanel : public platform::Component {
 public:
  // Scene data.
  platform::Ref<PageSwiper> pageSwiper;
  // The backgrounds, the premium marker and the label may be left unset; the pager and the cell
  // template may not.
  platform::Ref<platform::Image> activeBackImg;
  platform::Ref<platform::Image> inActiveBackImg;
  platform::Ref<platform::GameObject> premiuPanel;
  const platform::Prefab* panelUIItem = nullptr;  // the cell template
  platform::Ref<platform::Text> text;
  // Used both to fill the pages and to find an item's page, so it must stay the same after
  // InitPanel.
  int ItemsPerPage = 9;

  // In catalogue order; InitPanel clears and refills it.
  std::vector<platform::Ref<PanelItem>> panelItems;

  const std::string& Key() const { return key; }

  void InitPanel(const std::vector<ShopItemData>& shopItemDatas, const std::string& panelKey,
                 const platform::Sprite* activeBack, const platform::Sprite* inactiveBack);
  void AddItemUI(const ShopItemData& data, PanelItem& cell);
  void SwipeToItem(const std::string& itemKey);
  const std::vector<platform::Ref<PanelItem>>& GetUIItems() const { return panelItems; }
  void Activate();
  void Dectivate();

 private:
  std::string key;
};

}  // namespace vendaloo
