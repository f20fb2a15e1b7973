#pragma once
// LoadingUIScreen: the screen of the Loading state; it also drives the shared overlay.
#include "framework/screens/OverlayScreen.h"

namespace tovarn {

class LoadingUIScreen : public OverlayScreen {
 public:
  // The money counter shows `count` in decimal.
  void SetMoney(int count);
  void SetRestartButton(bool active);
};

}  // namespace tovarn
