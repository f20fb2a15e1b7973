#pragma once
// OverlayScreen: a screen that reaches the shared overlay (restart button, money and key counters).
#include "framework/screens/CommonCanvasComponent.h"
#include "framework/screens/UIScreen.h"

namespace tovarn {

class OverlayScreen : public UIScreen {
 public:
  // Scene data.
  platform::Ref<tovarn::CommonCanvasComponent> commonCanvasComponent;

  tovarn::CommonCanvasComponent* CommonCanvasComponent() const { return commonCanvasComponent.Get(); }
};

}  // namespace tovarn
