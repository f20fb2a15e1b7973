/*
 * Builds tabs on demand and files rows under them. AddElement asks GetParent for the tab, which
 * calls AddTab when there is none; AddTab clones the content and its choose button and records
 * both under the same id, and a click on that button runs ActivatePanel. Missing templates or
 * holders throw std::logic_error.
 */
#include "tuning/TabsChanger.h"

#include <stdexcept>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace vendaloo {

platform::GameObject& TabsChanger::GetParent(const std::string& id) {
  // An entry whose object is gone counts as missing, so its tab is built again.
  if (auto found = tabsDict.find(id); found == tabsDict.end() || !found->second) AddTab(id);
  return *tabsDict.at(id);
}

void TabsChanger::AddTab(const std::string& id) {
  if (!TabPrefab || !chooseTabPrefab || !tabsParent || !tabsChooseParent)
    throw std::logic_error("TabsChanger: its templates and parents are scene data and must be set");
  platform::GameObject& tab = platform::Instantiate(*TabPrefab, tabsParent.Get());
  tab.name = id;
  platform::RectTransform::Of(tab).SetSizeDelta({0, 0});
  tabsDict[id] = platform::Ref<platform::GameObject>(tab);
  platform::GameObject& choose = platform::Instantiate(*chooseTabPrefab, tabsChooseParent.Get());
  choose.name = id;
  if (auto* label = choose.GetComponentInChildren<platform::Text>(true)) label->text = id;
  auto* button = choose.GetComponent<platform::Button>();
  if (!button) throw std::logic_error("TabsChanger: the choose-tab template has no Button");
  // The id is captured by copy, since the click comes long after the caller's string may have
  // ended.
  button->onClick.AddListener(*this, [this, id] { ActivatePanel(id); });
  chooseTabsDict[id] = platform::Ref<platform::Button>(button);
}

void TabsChanger::ActivatePanel(const std::string& id) {
  for (auto& [tabId, tab] : tabsDict)
    if (tab) tab->SetActive(tabId == id);
  // The shown tab's own button is disabled; an id without a tab hides every tab and leaves every
  // button enabled.
  for (auto& [tabId, button] : chooseTabsDict)
    if (button) button->interactable = tabId != id;
}

void TabsChanger::AddElement(const std::string& id, platform::GameObject& element) {
  platform::Transform& tab = GetParent(id).transform();
  if (tab.childCount() == 0 || tab.GetChild(0)->childCount() == 0)
    throw std::logic_error("TabsChanger: tab \"" + id + "\" has no holder for its rows");
  element.transform().SetParent(tab.GetChild(0)->GetChild(0), false);
}

}  // namespace vendaloo
