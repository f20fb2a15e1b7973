#pragma once
// Scrollbar: a value from 0 to 1 shown by a handle that covers `size` of its track; pressing
// the track moves the handle there, dragging the handle moves it with the pointer.
#include "platform/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class RectTransform;

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
 public:
  Ref<RectTransform> handleRect;
  SlideDirection direction = SlideDirection::LeftToRight;
  float size = 0.2f;      // share of the track the handle covers, 0..1
  int numberOfSteps = 0;  // 0 or 1: continuous; otherwise the value snaps to that many steps
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void Update() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 private:
  float Snap(float value) const;
  void UpdateVisuals();
  RectTransform* Track() const;
  float PointerAlongTrack(const PointerEventData& eventData) const;  // 0..1 of the track
  void MoveHandleTo(float along);
  int axis() const;
  bool reversed() const;

  float value_ = 0;
  float grabOffset_ = 0;  // where on the handle the pointer took it, as a share of the track
};

}  // namespace platform
