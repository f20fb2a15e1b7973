#pragma once
// AddingItemMenuSystem: builds the level's detail set, arms the first enemy with its own details,
// keeps the details still in the menu and takes one out when it is dropped on the fighter. The
// menu is hidden until the player starts drawing, and again once it is empty. HUDSystem must
// initialise first, so that it hears the menu's first OnItemAdded events.
#include <vector>

#include "details/ItemsPrefabsVariation.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "model/HapticManager.h"
#include "model/ItemComponent.h"
#include "platform/Ref.h"

namespace vendaloo {

class AddingItemMenuSystem : public tovarn::GameSystemWithScreen<tovarn::DrawingUIScreen>, public tovarn::IIniting {
 public:
  // Scene values.
  std::vector<ItemsPrefabsVariation> itemsPrefabsVariations;
  std::vector<ItemsBossPrefabsVariation> itemsBossPrefabsVariations;
  platform::Ref<HapticManager> hapticManager;

  // The details still in the menu, in order of adding.
  std::vector<platform::Ref<ItemComponent>> mItems;
  int indexOfItemsVarient = 0;

  void OnInit() override;
  int CountPlayerItems() const;
  void AddItem(ItemComponent& item);
  void RemoveItem(IAddingMenuItem* item, glm::vec3 curScreenPos);

 private:
  void ChooseVariation();
  void Activate();
  void ArmFirstEnemy();
  void ShowMenu(bool shown);
  const ItemsPrefabsVariation& Variation() const;
};

}  // namespace vendaloo
