#pragma once
// Slider: a value between a minimum and a maximum, shown by a fill rectangle and a handle
// and set by pressing or dragging along its track.
#include "platform/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class RectTransform;

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
 public:
  Ref<RectTransform> fillRect;    // stretched from the start of the track to the value
  Ref<RectTransform> handleRect;  // placed at the value
  SlideDirection direction = SlideDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  float value() const { return Clamp(value_); }  // within the current range
  void SetValue(float value);                    // tells the listeners when the value changes
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void Update() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& eventData) override;

 private:
  float Clamp(float value) const;
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& eventData);
  int axis() const;
  bool reversed() const;

  float value_ = 0;
};

}  // namespace platform
