/*
 * Carries a slot's icon through press, drag and release, and reports the movement as events
 * without deciding where the detail lands. Pressing remembers the slot and moves the handler up
 * the hierarchy; releasing puts it back under that slot. While dragging, the handler registers
 * itself in the game data, which lets DragItemPlacerSystem switch its rings between the two looks.
 */
#include "details/ItemDragHandlerComponent.h"

#include "framework/events/EventManager.h"

namespace vendaloo {

namespace {
// Slot -> container -> bar -> menu -> screen view: the handler leaves the menu for the view, so
// it is drawn above the menu and may leave it.
constexpr int kLevelsAboveSlot = 4;

// Gives the raw pointer position with z at 0; the finger offset is not added here.
glm::vec3 Point(const platform::PointerEventData& eventData) { return glm::vec3(eventData.position, 0.0f); }
}  // namespace

void ItemDragHandlerComponent::SetRings(const platform::Color& ring, const platform::Color& smallRing) {
  if (circelToDrag) circelToDrag->color = ring;
  if (smallCircelToDrag) smallCircelToDrag->color = smallRing;
}

void ItemDragHandlerComponent::ShowLabels(bool shown) {
  if (text) text->gameObject().SetActive(shown);
  if (circelToDrag) circelToDrag->gameObject().SetActive(shown);
  if (smallCircelToDrag) smallCircelToDrag->gameObject().SetActive(shown);
}

void ItemDragHandlerComponent::ShowOverBall() {
  if (image) image->color = kInvisible;
  SetRings(kGreen, kInvisible);
}

void ItemDragHandlerComponent::ShowOffBall() {
  if (image) image->color = kInvisible;
  SetRings(kHalf, kHalf);
}

void ItemDragHandlerComponent::OnPointerDown(platform::PointerEventData&) {
  lastParent = transform().parent();
  if (image) image->color = kInvisible;
  SetRings(kHalf, kHalf);
  platform::Transform* lifted = lastParent.Get();
  // Starts at the slot and climbs at most four parents, ending at the screen view. In a shallower
  // hierarchy it stops at the root instead of running off the top.
  for (int i = 0; i < kLevelsAboveSlot && lifted && lifted->parent(); ++i) lifted = lifted->parent();
  transform().SetParent(lifted, true);
  ShowLabels(true);
}

void ItemDragHandlerComponent::OnDrag(platform::PointerEventData& eventData) {
  if (!Item()) return;  // its detail is gone
  // Registered before the event is raised, because the listener reads it to find the handler whose
  // rings it should colour.
  if (game) game->CurrentItemDragHandle = this;
  tovarn::EventManager::Instance()->DraggingItemUI(Item(), &transform(), Point(eventData));
}

void ItemDragHandlerComponent::OnPointerUp(platform::PointerEventData&) {
  if (game) game->CurrentItemDragHandle.Reset();
  if (image) image->color = kWhite;
  SetRings(kInvisible, kInvisible);
  // If the slot has been destroyed meanwhile, the handler stays under the parent it was lifted to.
  if (lastParent) {
    transform().SetParent(lastParent.Get(), true);
    transform().SetAsLastSibling();
  }
  ShowLabels(false);
}

void ItemDragHandlerComponent::OnEndDrag(platform::PointerEventData& eventData) {
  if (image) image->color = kWhite;
  if (!Item()) return;
  const platform::Ref<ItemDragHandlerComponent> self(this);
  tovarn::EventManager::Instance()->StopDraggingItemUI(Item(), &transform(), Point(eventData));
  // A drop onto a ball destroys the slot, and the handler with it.
  if (self) transform().SetLocalPosition(glm::vec3(0.0f));
}

}  // namespace vendaloo
