#pragma once
// HUDSystem: one slot in the details menu per detail still in it. Slots show from the first stroke
// point on, locked until every connection zone is reached, and go when their detail is placed.
#include <vector>

#include "details/ItemDragHandlerComponent.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace vendaloo {

class HUDSystem : public tovarn::GameSystemWithScreen<tovarn::DrawingUIScreen>, public tovarn::IIniting {
 public:
  // Scene data: child 0 of a slot holds the handler, child 1 the lock image over it.
  const platform::Prefab* slotPrefab = nullptr;

  std::vector<platform::Ref<ItemDragHandlerComponent>> itemDragHandlers;

  void OnInit() override;
  void ShowItems();
  void UnlockItems();

 private:
  void Activate();
  void CreateSlot(IAddingMenuItem* item);
  void RemoveSlot(IAddingMenuItem* item);
};

}  // namespace vendaloo
