#pragma once
// TabsChanger: a container of tabs, one per id, each with its choose button; one tab shows.
#include <map>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"

namespace vendaloo {

class TabsChanger : public platform::Component {
 public:
  // Scene data. A tab's content holds its rows under the first child of its first child; a
  // choose button has a Text child for the id.
  platform::Ref<platform::Transform> tabsParent;
  platform::Ref<platform::Transform> tabsChooseParent;
  const platform::Prefab* chooseTabPrefab = nullptr;
  const platform::Prefab* TabPrefab = nullptr;

  std::map<std::string, platform::Ref<platform::GameObject>> tabsDict;
  std::map<std::string, platform::Ref<platform::Button>> chooseTabsDict;

  // The content of `id`'s tab, made first when missing.
  platform::GameObject& GetParent(const std::string& id);
  void AddTab(const std::string& id);
  void ActivatePanel(const std::string& id);
  void AddElement(const std::string& id, platform::GameObject& element);
};

}  // namespace vendaloo
