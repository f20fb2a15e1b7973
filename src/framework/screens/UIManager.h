#pragma once
// UIManager: the registry of the scene's screens, filled when the scene is created, and
// the switching of screens when a state is activated.
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "framework/screens/UIScreen.h"
#include "framework/states/EGamestate.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"

namespace tovarn {

class UIManager : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Image> backgroundScreen;  // the shared full-screen background
  EGamestate previewScreen = EGamestate::Loading;   // editor preview only

  // Registers every active screen of the scene; two screens with one key are an error.
  void Awake() override;

  // Closes every screen, then opens the one registered for `type`, if any, with its background.
  static void OpenScreen(EGamestate type);
  // Opens one more screen; a key without a screen is an error.
  static void OpenScreenAdditionaly(EGamestate type);
  static void CloseScreen(EGamestate type);
  static UIScreen& GetUIScreen(EGamestate type);
  // The screen registered under exactly class T.
  template <class T>
  static T& GetUIScreen() {
    auto found = uiScreens.find(typeid(T));
    if (found == uiScreens.end() || !found->second)
      throw std::out_of_range(std::string("No screen registered of class ") + typeid(T).name());
    return static_cast<T&>(*found->second);
  }

  template <class T>
  static bool HasScreen() {
    auto found = uiScreens.find(typeid(T));
    return found != uiScreens.end() && found->second;
  }

  static void ChangeBackground(const platform::Sprite* sprite) { ChangeBackground(sprite, platform::Color::White()); }
  static void ChangeBackground(const platform::Sprite* sprite, platform::Color color);

  // Editor aids.
  void ShowPreview();
  void HidePreview();

  static inline std::map<EGamestate, platform::Ref<UIScreen>> stateScreens;
  static inline std::unordered_map<std::type_index, platform::Ref<UIScreen>> uiScreens;
  static inline platform::Ref<platform::Image> background;

 private:
  static UIScreen& Registered(EGamestate type);
};

}  // namespace tovarn
