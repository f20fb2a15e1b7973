/*
 * Splits a catalogue's items over the pages of a pager and keeps one cell per item in catalogue
 * order. InitPanel empties the pager and the cell list, then has AddItemUI fill the cells page by
 * page. SwipeToItem relies on that order to turn an item's position back into a page number.
 * Activate and Dectivate swap the two backgrounds and show or hide the pager.
 */
#include "shop/ShopPanel.h"

#include <algorithm>
#include <cassert>

#include "model/PageSwiper.h"
#include "model/ShopItemDB.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/PanelItem.h"

namespace vendaloo {

void ShopPanel::InitPanel(const std::vector<ShopItemData>& items, const std::string& panelKey,
                          const platform::Sprite* activeBack, const platform::Sprite* inactiveBack) {
  assert(pageSwiper && panelUIItem && ItemsPerPage > 0);
  key = panelKey;
  const bool premium = ShopItemDB::IsEpicKey(key);
  if (text) text->text = premium ? "premium" : "classic";
  if (premiuPanel) premiuPanel->SetActive(premium);
  if (activeBackImg) activeBackImg->sprite = activeBack;
  if (inActiveBackImg) inActiveBackImg->sprite = inactiveBack;
  pageSwiper->ClearPanels();
  panelItems.clear();

  // An empty catalogue still shows one, empty, page.
  const size_t pages = std::max<size_t>(1, (items.size() + ItemsPerPage - 1) / ItemsPerPage);
  // Page count rounds up: 20 items at 9 a page give (20 + 8) / 9 = 3 pages, and the last starts at
  // item 18 with 2 cells.
  for (size_t page = 0; page < pages; ++page) {
    const size_t first = page * ItemsPerPage;
    const size_t count = std::min(items.size() - std::min(items.size(), first), static_cast<size_t>(ItemsPerPage));
    platform::Transform& pageRoot = pageSwiper->AddAPage();
    pageSwiper->SetChildren(*panelUIItem, static_cast<int>(count), pageSwiper->pagesNumber() - 1);
    size_t filled = 0;
    // The first cells found take the items, so the order in which they are returned decides which
    // item each one shows.
    for (PanelItem* cell : pageRoot.gameObject().GetComponentsInChildren<PanelItem>(true)) {
      if (filled < count) {
        AddItemUI(items[first + filled], *cell);
        ++filled;
      } else {
        platform::Destroy(&cell->gameObject());  // a cell the page template held
      }
    }
  }
}

void ShopPanel::AddItemUI(const ShopItemData& data, PanelItem& cell) {
  cell.SetItemData(data);
  // A new cell starts as not bought; the real status has to be set after the panel is built.
  cell.SetNotBought();
  panelItems.emplace_back(cell);
}

void ShopPanel::SwipeToItem(const std::string& itemKey) {
  for (size_t i = 0; i < panelItems.size(); ++i)
    if (panelItems[i] && panelItems[i]->ItemKey() == itemKey) {
      // Integer division gives the page: the cell at index 13 with 9 a page is on page 1. A key
      // that no cell holds leaves the pager where it is.
      if (pageSwiper) pageSwiper->JumpToPage(static_cast<int>(i) / ItemsPerPage);
      return;
    }
}

void ShopPanel::Activate() {
  if (activeBackImg) activeBackImg->gameObject().SetActive(true);
  if (inActiveBackImg) inActiveBackImg->gameObject().SetActive(false);
  if (pageSwiper) pageSwiper->gameObject().SetActive(true);
  // Moves the panel to the end of its parent's children. Other panels are not touched, so the
  // caller must deactivate the previous one.
  transform().SetAsLastSibling();
}

void ShopPanel::Dectivate() {
  if (activeBackImg) activeBackImg->gameObject().SetActive(false);
  if (inActiveBackImg) inActiveBackImg->gameObject().SetActive(true);
  if (pageSwiper) pageSwiper->gameObject().SetActive(false);
}

}  // namespace vendaloo
