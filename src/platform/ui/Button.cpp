/*
 * Passes accepted pointer clicks to onClick's listeners.
 */
#include "platform/ui/Button.h"

namespace platform {

// Clicks refused here are dropped, not deferred.
void Button::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace platform
