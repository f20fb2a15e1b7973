/*
 * Keeps the slots of the details menu in step with the details by listening to their added and
 * removed events. A new slot gets its icon, name and detail at once but stays locked; the first
 * stroke and the last connected zone then reveal and unlock the slots through the handler list.
 * RemoveSlot searches the container itself instead of that list, since it needs the slot that
 * encloses the handler.
 */
#include "details/HUDSystem.h"

#include <algorithm>
#include <stdexcept>

#include "framework/events/EventManager.h"
#include "platform/Engine.h"

namespace vendaloo {

void HUDSystem::OnInit() {
  Activate();
  tovarn::EventManager& events = *tovarn::EventManager::Instance();
  events.OnDrawLine.Add(*this, [this] { ShowItems(); });
  events.OnAllDetailsConnected.Add(*this, [this] { UnlockItems(); });
}

void HUDSystem::Activate() {
  tovarn::EventManager& events = *tovarn::EventManager::Instance();
  events.OnItemAdded.Add(*this, [this](IAddingMenuItem* item) { CreateSlot(item); });
  events.OnItemRemoved.Add(*this, [this](IAddingMenuItem* item) { RemoveSlot(item); });
}

void HUDSystem::CreateSlot(IAddingMenuItem* item) {
  if (!slotPrefab) throw std::logic_error("HUDSystem has no slot template");
  // The events carry the menu interface, while the handler stores the component, so an item of
  // another class cannot get a slot and is rejected here.
  auto* detail = dynamic_cast<ItemComponent*>(item);
  if (!detail) throw std::logic_error("The details menu holds only details");
  platform::GameObject& slot = platform::Instantiate(*slotPrefab, screen->ItemsContainer());
  auto* handler = slot.transform().GetChild(0)->GetComponent<ItemDragHandlerComponent>();
  if (!handler) throw std::logic_error("The slot template's first child has no ItemDragHandlerComponent");
  handler->Init(*game);
  itemDragHandlers.emplace_back(handler);
  if (handler->LockImage()) handler->LockImage()->SetEnabled(true);
  if (handler->image) {
    handler->image->SetEnabled(true);
    handler->image->sprite = item->Image();
  }
  handler->Item(*detail);
  if (handler->text) {
    handler->text->text = item->Name();
    // The name stays hidden in the menu; the handler shows it while pressed.
    handler->text->gameObject().SetActive(false);
  }
}

void HUDSystem::ShowItems() {
  // The handler's parent is the slot, so activating it shows the icon and the lock together.
  for (const auto& handler : itemDragHandlers)
    if (handler && handler->transform().parent()) handler->transform().parent()->gameObject().SetActive(true);
}

void HUDSystem::UnlockItems() {
  for (const auto& handler : itemDragHandlers)
    if (handler && handler->LockImage()) handler->LockImage()->SetEnabled(false);
}

// The handler must be back under its slot by now, because the search looks inside the container's
// slots and would pass over one that is still lifted.
void HUDSystem::RemoveSlot(IAddingMenuItem* item) {
  platform::Transform* container = screen->ItemsContainer();
  if (!container) return;
  for (int i = 0; i < container->childCount(); ++i) {
    platform::Transform& slot = *container->GetChild(i);
    // A released handler goes back as its slot's last child, so it is found by its component.
    auto* handler = slot.gameObject().GetComponentInChildren<ItemDragHandlerComponent>(true);
    if (!handler || handler->Item() != item) continue;
    // Taken off the list before the slot is destroyed, so later passes of ShowItems and
    // UnlockItems do not meet it.
    std::erase(itemDragHandlers, platform::Ref<ItemDragHandlerComponent>(handler));
    platform::Destroy(&slot.gameObject());
    return;
  }
}

}  // namespace vendaloo
