#pragma once
// FreezeDrawingUIComponent: reports the pointer entering and leaving its rectangle through
// two optional actions.
#include <functional>

#include "platform/Component.h"
#include "platform/ui/PointerEvents.h"

namespace vendaloo {

// Receives the crossing events for the component below, whose actions take the handler names.
class PointerCrossingRelay : public platform::Component,
                             public platform::IPointerEnterHandler,
                             public platform::IPointerExitHandler {
 public:
  void OnPointerEnter(platform::PointerEventData&) final { Entered(); }
  void OnPointerExit(platform::PointerEventData&) final { Left(); }

 protected:
  virtual void Entered() = 0;
  virtual void Left() = 0;
};

class FreezeDrawingUIComponent : public PointerCrossingRelay {
 public:
  std::function<void()> OnPointerEnter;
  std::function<void()> OnPointerExit;

 protected:
  void Entered() override {
    if (OnPointerEnter) OnPointerEnter();
  }
  void Left() override {
    if (OnPointerExit) OnPointerExit();
  }
};

}  // namespace vendaloo
