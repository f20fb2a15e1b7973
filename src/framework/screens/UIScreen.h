/*
 * Defines the component behind a game screen and the interfaces it fulfils. UIManager finds it by
 * `type` or by its derived class, calls Subscribe once it is registered, then Open and Close as
 * states change, and reads the background settings when it opens.
 */
#pragma once
// UIScreen: the screen of one game state, shown and hidden as a whole.
#include <vector>

#include "framework/states/EGamestate.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace platform {
class Sprite;
}

namespace tovarn {

class IUIElement {
 public:
  virtual ~IUIElement() = default;
  virtual void Refresh() = 0;
};

class IUIScreen : public IUIElement {
 public:
  virtual EGamestate Type() const = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
};

class UIScreen : public platform::Component, public IUIScreen {
 public:
  // Scene data.
  EGamestate type = EGamestate::Loading;
  bool getScreenFromChild = true;  // the visual root is the first child object
  // Replaced in Awake by the first child if getScreenFromChild is set and a child exists; while
  // empty, Open and Close still switch the listed elements.
  platform::Ref<platform::GameObject> screen;
  bool useBackground = false;
  platform::Color backgroundColor = platform::Color::White();
  const platform::Sprite* backgroundSprite = nullptr;
  bool hideElementsOnOpen = false;
  std::vector<platform::Ref<platform::GameObject>> elementsToHideOnOpen;
  bool showElementsOnHide = false;
  std::vector<platform::Ref<platform::GameObject>> elementsToShowOnHide;

  void Awake() override;

  EGamestate Type() const override { return type; }
  void Open() override;
  void Close() override;
  void Refresh() override {}
  // Hook for derived screens; UIManager::Awake calls it after filling its registries.
  virtual void Subscribe() {}

  bool UseBackground() const { return useBackground; }
  platform::Color BackgroundColor() const { return backgroundColor; }
  const platform::Sprite* BackgroundSprite() const { return backgroundSprite; }
};

}  // namespace tovarn
