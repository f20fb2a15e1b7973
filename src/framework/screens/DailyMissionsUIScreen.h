#pragma once
// DailyMissionsUIScreen: the screen of the daily missions: a timer, the mission rows, the prize
// row, a reset and a close button. Opened over the drawing screen by the missions system.
#include "framework/screens/OverlayScreen.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace tovarn {

class DailyMissionsUIScreen : public OverlayScreen {
 public:
  // Scene data.
  platform::Ref<platform::Text> timerText;
  platform::Ref<platform::Transform> mainMissionsParent;
  platform::Ref<platform::Transform> missionsParent;
  platform::Ref<platform::Button> resetMissionsButton;
  platform::Ref<platform::Button> closeButton;

  platform::Text* TimerText() const { return timerText.Get(); }
  platform::Transform* MainMissionsParent() const { return mainMissionsParent.Get(); }
  platform::Transform* MissionsParent() const { return missionsParent.Get(); }
  platform::Button* ResetMissionsButton() const { return resetMissionsButton.Get(); }
  platform::Button* CloseButton() const { return closeButton.Get(); }
};

}  // namespace tovarn
