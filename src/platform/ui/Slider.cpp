/*
 * Turns a stored number into anchors for a fill and a handle, and pointer positions back into that
 * number. Presses and drags go through SetFromPointer, which finds the fraction along the track
 * and hands it by way of SetNormalizedValue to SetValue, where it is clamped, stored, drawn and
 * announced. UpdateVisuals goes the other way. Both mirror the fraction for reversed directions,
 * so they must change together.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

int Slider::axis() const {
  return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

// The ends are sorted first because std::clamp needs low <= high; minValue may therefore be the
// larger one.
float Slider::Clamp(float value) const {
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  value = std::clamp(value, low, high);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  const float clamped = Clamp(value);
  if (clamped == value_) return UpdateVisuals();
  value_ = clamped;
  UpdateVisuals();
  // Listeners run last, so one that reads value() gets the new number.
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamp(value);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0;
  // The signs cancel on an inverted range: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(std::lerp(minValue, maxValue, normalized)); }

void Slider::Update() {
  Selectable::Update();
  UpdateVisuals();  // the rectangles may have been given after the value
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float shown = reversed() ? 1 - normalizedValue() : normalizedValue();
  if (fillRect) {
    glm::vec2 min(0), max(1);
    // At a normalized value of 0.25, shown is 0.75 and the fill covers 0.75 to 1 of the axis.
    if (reversed()) {
      min[a] = shown;
    } else {
      max[a] = shown;
    }
    fillRect->SetAnchors(min, max);
  }
  if (handleRect) {
    glm::vec2 min = handleRect->anchorMin(), max = handleRect->anchorMax();
    min[a] = max[a] = shown;
    handleRect->SetAnchors(min, max);
  }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  // The track is the handle's parent (or the fill's): where the pointer falls along it is the value.
  RectTransform* track = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
  if (!track) track = &RectTransform::Of(gameObject());
  const UiRect area = track->rect();
  const glm::vec2 local = track->ScreenToLocal(eventData.position);
  const int a = axis();
  // A track without length would make the division below meaningless, so the value stays as it is.
  if (area.size()[a] <= 0) return;
  float t = std::clamp((local[a] - area.min()[a]) / area.size()[a], 0.0f, 1.0f);
  if (reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) SetFromPointer(eventData);
}

}  // namespace platform
