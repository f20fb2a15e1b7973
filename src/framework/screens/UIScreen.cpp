/*
 * Shows and hides a screen by switching its visual root, along with the scene elements listed for
 * either moment.
 */
#include "framework/screens/UIScreen.h"

#include "platform/Transform.h"

namespace tovarn {

void UIScreen::Awake() {
  // With the flag off or no children, the root set in the scene stays.
  if (!getScreenFromChild || transform().childCount() == 0) return;
  screen = platform::Ref<platform::GameObject>(transform().GetChild(0)->gameObject());
}

void UIScreen::Open() {
  for (const auto& element : elementsToHideOnOpen)
    if (element) element->SetActive(false);
  if (screen) screen->SetActive(true);
}

void UIScreen::Close() {
  for (const auto& element : elementsToShowOnHide)
    if (element) element->SetActive(true);
  if (screen) screen->SetActive(false);
}

}  // namespace tovarn
