#pragma once
// DrawingUIScreen: the screen of the drawing and details stage. Its layout is built by the
// scene; these are the widgets the game's systems use.
#include <vector>

#include "framework/screens/OverlayScreen.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace platform {
class Animator;
class Button;
class EventTrigger;
class Image;
class RawImage;
class Slider;
class Text;
}  // namespace platform

namespace vendaloo {
class Upgrade;
}

namespace tovarn {

class DrawingUIScreen : public OverlayScreen {
 public:
  // Scene data.
  platform::Ref<platform::Image> _tutorialPointerImage;
  platform::Ref<platform::GameObject> _tutorialHelperTextImage;
  platform::Ref<platform::Slider> _ballCountSlider;           // the ink left
  platform::Ref<platform::Transform> _checkConnectionParent;  // parent of the zone markers
  platform::Ref<platform::Transform> _itemsContainer;         // parent of the detail slots
  platform::Ref<platform::Button> _startGameButton;
  platform::Ref<platform::RawImage> _enemieRawImage;
  platform::Ref<platform::Text> _botText;
  platform::Ref<platform::Button> _shopButton;
  platform::Ref<platform::Button> _selectBluePrintButton;
  platform::Ref<platform::Button> _dailyMissionsButton;
  platform::Ref<platform::GameObject> _dailyMissionsNotification;
  // The level progress panel; its own type comes with the level screens.
  platform::Ref<platform::Component> levelProgressPanel;
  platform::Ref<platform::Transform> uIElementsParent;  // root of the details menu
  platform::Ref<platform::GameObject> setActiveOnStartAdding;
  platform::Ref<platform::Animator> inkLeftBarAniamtor;  // ink-out feedback
  platform::Ref<platform::Slider> inkLeftSlider;
  platform::Ref<platform::EventTrigger> eventTrigger;  // the touch surface of the drawing
  std::vector<platform::Ref<vendaloo::Upgrade>> Upgrades;

  platform::Image* TutorialPointerImage() const { return _tutorialPointerImage.Get(); }
  platform::GameObject* TutorialHelperTextImage() const { return _tutorialHelperTextImage.Get(); }
  platform::Slider* BallCountSlider() const { return _ballCountSlider.Get(); }
  platform::Transform* CheckConnectionParent() const { return _checkConnectionParent.Get(); }
  platform::Transform* ItemsContainer() const { return _itemsContainer.Get(); }
  platform::Button* StartGameButton() const { return _startGameButton.Get(); }
  platform::RawImage* EnemieRawImage() const { return _enemieRawImage.Get(); }
  platform::Text* BotText() const { return _botText.Get(); }
  platform::Button* ShopButton() const { return _shopButton.Get(); }
  platform::Button* SelectBluePrintButton() const { return _selectBluePrintButton.Get(); }
  platform::Button* DailyMissionsButton() const { return _dailyMissionsButton.Get(); }
  platform::GameObject* DailyMissionsNotification() const { return _dailyMissionsNotification.Get(); }
};

}  // namespace tovarn
