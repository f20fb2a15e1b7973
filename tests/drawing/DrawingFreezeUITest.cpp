/*
 * Checks that the freeze component, found on its object through the platform's pointer handler
 * interfaces, passes pointer enter and exit on to its two actions.
 */
#include <gtest/gtest.h>

#include "drawing/FreezeDrawingUIComponent.h"
#include "platform/Engine.h"

namespace vendaloo {
namespace {

TEST(DrawingFreezeUI, PointerCrossingCallsTheActionsThatAreSet) {
  platform::Engine engine;
  auto& freeze = platform::CreateGameObject("Freeze").AddComponent<FreezeDrawingUIComponent>();
  platform::PointerEventData pointer;
  // Unset actions are skipped.
  platform::FindHandlerOn<platform::IPointerEnterHandler>(freeze.gameObject())->OnPointerEnter(pointer);
  int entered = 0, left = 0;
  freeze.OnPointerEnter = [&] { ++entered; };
  freeze.OnPointerExit = [&] { ++left; };
  platform::FindHandlerOn<platform::IPointerEnterHandler>(freeze.gameObject())->OnPointerEnter(pointer);
  platform::FindHandlerOn<platform::IPointerExitHandler>(freeze.gameObject())->OnPointerExit(pointer);
  platform::FindHandlerOn<platform::IPointerExitHandler>(freeze.gameObject())->OnPointerExit(pointer);
  // Enter was sent twice, but the first came before its action was set; both exits count, though
  // no enter came between them.
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(left, 2);
}

}  // namespace
}  // namespace vendaloo
