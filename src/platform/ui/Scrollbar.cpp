/*
 * Keeps a value from 0 to 1 and shows it through the handle's anchors, so the handle follows the
 * track when that is resized. Pointer positions become shares of the track, lose the grab offset
 * recorded on press and go through SetValue, which snaps, redraws and notifies.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

int Scrollbar::axis() const {
  return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const {
  return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

float Scrollbar::Snap(float value) const {
  value = std::clamp(value, 0.0f, 1.0f);
  // Five steps leave four gaps: 0.6 * 4 = 2.4 rounds to 2, which gives 0.5.
  if (numberOfSteps > 1) value = std::round(value * (numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
  return value;
}

void Scrollbar::SetValue(float value) {
  const float snapped = Snap(value);
  // Dragging within one step refreshes the handle without raising onValueChanged again.
  if (snapped == value_) return UpdateVisuals();
  value_ = snapped;
  UpdateVisuals();
  onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  value_ = Snap(value);
  UpdateVisuals();
}

void Scrollbar::Update() {
  Selectable::Update();
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  if (!handleRect) return;
  const int a = axis();
  const float share = std::clamp(size, 0.0f, 1.0f);
  // The handle's start can travel only 1 - share: value 0.25 with size 0.2 starts at 0.2, or at 1
  // - 0.2 - 0.2 = 0.6 when reversed.
  float start = value_ * (1 - share);
  if (reversed()) start = 1 - start - share;
  glm::vec2 min = handleRect->anchorMin(), max = handleRect->anchorMax();
  min[a] = start;
  max[a] = start + share;
  handleRect->SetAnchors(min, max);
}

RectTransform* Scrollbar::Track() const {
  if (handleRect && handleRect->parentRect()) return handleRect->parentRect();
  return &RectTransform::Of(gameObject());
}

float Scrollbar::PointerAlongTrack(const PointerEventData& eventData) const {
  RectTransform* track = Track();
  const UiRect area = track->rect();
  const int a = axis();
  // A track without length would divide by zero below.
  if (area.size()[a] <= 0) return 0;
  const float t = (track->ScreenToLocal(eventData.position)[a] - area.min()[a]) / area.size()[a];
  return reversed() ? 1 - t : t;
}

void Scrollbar::MoveHandleTo(float handleStart) {
  const float share = std::clamp(size, 0.0f, 1.0f);
  // Inverts the start computed in UpdateVisuals; a handle that fills the track has no room to
  // move, so the value is 0.
  SetValue(share >= 1 ? 0 : handleStart / (1 - share));
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsInteractable()) return;
  const float along = PointerAlongTrack(eventData);
  const float share = std::clamp(size, 0.0f, 1.0f);
  const float handleStart = value_ * (1 - share);
  if (along >= handleStart && along <= handleStart + share) {
    grabOffset_ = along - handleStart;  // took the handle: keep where it was held
    return;
  }
  grabOffset_ = share / 2;  // pressed the track: the handle's middle jumps to the pointer
  MoveHandleTo(along - grabOffset_);
}

// The press has already recorded grabOffset_, so a drag needs no setup.
void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) MoveHandleTo(PointerAlongTrack(eventData) - grabOffset_);
}

}  // namespace platform
