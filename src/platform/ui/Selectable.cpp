/*
 * Reduces the pointer, selection and interactable conditions to one state and fades a graphic's
 * tint to match it. The event handlers update their flag and call RefreshTint, which works out the
 * state again and starts a fade only when it differs from the one last shown.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

SelectionState Selectable::currentState() const {
  // The order settles overlaps: a widget that is pressed, selected and hovered shows Pressed, and
  // Disabled outranks them all.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
}

void Selectable::OnEnable() { RefreshTint(true); }

void Selectable::OnDisable() {
  // Event dispatch skips disabled components, so the matching up or exit may not arrive and these
  // flags would stick. The selection flag is left to OnDeselect.
  pointerDown_ = pointerInside_ = false;
  RefreshTint(true);
}

// Polled: `interactable` and the canvas groups above are plain fields.
void Selectable::Update() { RefreshTint(false); }

void Selectable::RefreshTint(bool instant) {
  const SelectionState state = currentState();
  // Until the first call shown_ is false, which lets that call through whatever shownState_ holds.
  if (shown_ && state == shownState_) return;
  shown_ = true;
  shownState_ = state;
  Graphic* target = targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
  if (!target) return;
  Color tint = colors.normalColor;
  switch (state) {
    case SelectionState::Normal:
      tint = colors.normalColor;
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      break;
    case SelectionState::Selected:
      tint = colors.selectedColor;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      break;
  }
  // The multiplier scales alpha along with the colour channels.
  tint = Color::FromVec4(tint.ToVec4() * colors.colorMultiplier);
  target->CrossFadeColor(tint, instant ? 0.0f : colors.fadeDuration, true);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  // Set before Select(), so an OnSelect arriving during that call resolves to Pressed and starts
  // no fade to Selected.
  pointerDown_ = true;
  Select();
  RefreshTint(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Cleared even when not interactable, so a widget disabled during a press does not come back
  // pressed.
  pointerDown_ = false;
  RefreshTint(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  RefreshTint(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  RefreshTint(false);
}

void Selectable::OnSelect(PointerEventData&) {
  selected_ = true;
  RefreshTint(false);
}

void Selectable::OnDeselect(PointerEventData&) {
  selected_ = false;
  RefreshTint(false);
}

}  // namespace platform
