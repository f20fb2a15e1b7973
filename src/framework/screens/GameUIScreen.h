#pragma once
// GameUIScreen: the screen of the fight. Its layout is built by the scene; these are the widgets
// the fight's systems use.
#include "framework/screens/OverlayScreen.h"
#include "platform/Ref.h"

namespace platform {
class Image;
class Joystick;
class RectTransform;
}  // namespace platform

namespace tovarn {

class GameUIScreen : public OverlayScreen {
 public:
  // Scene data.
  platform::Ref<platform::Joystick> _joystick;
  platform::Ref<platform::Image> _targetingImage;                      // the edge arrow to an enemy off screen
  platform::Ref<platform::RectTransform> _rotatingPartTargetingImage;  // its tip, turned to the enemy

  platform::Joystick* Joystick() const { return _joystick.Get(); }
  platform::Image* TargetingImage() const { return _targetingImage.Get(); }
  platform::RectTransform* RotatingPartTargetingImage() const { return _rotatingPartTargetingImage.Get(); }
};

}  // namespace tovarn
