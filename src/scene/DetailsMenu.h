#pragma once
// The details menu at the bottom of the drawing screen (view -> menu -> bar -> container -> slot)
// and the slot template: child 0 the handler (icon, name, two rings under the finger), child 1 the
// lock image over it, a raycast target outside the handler, so a locked slot cannot be taken.
#include "framework/screens/DrawingUIScreen.h"
#include "platform/Prefab.h"

namespace vendaloo {

// Builds the menu under the screen's view and fills uIElementsParent and _itemsContainer.
void BuildDetailsMenu(tovarn::DrawingUIScreen& screen);
const platform::Prefab& RegisterDetailSlot();

}  // namespace vendaloo
