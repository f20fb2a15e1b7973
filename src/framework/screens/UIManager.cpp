/*
 * Keeps two static lookups of the scene's screens, one by state key and one by exact class, and
 * switches screens through the first. Awake has to run before the lookups are used, since it fills
 * them and takes over the background image. A state change goes through OpenScreen, which closes
 * the registered screens and opens one; the additional calls leave the others as they are.
 */
#include "framework/screens/UIManager.h"

#include "platform/Engine.h"

namespace tovarn {

void UIManager::Awake() {
  // Both maps are built locally and published only after the scan, so a duplicate throws with the
  // static registries unchanged.
  std::map<EGamestate, platform::Ref<UIScreen>> byState;
  std::unordered_map<std::type_index, platform::Ref<UIScreen>> byClass;
  for (UIScreen* screen : platform::FindObjectsOfType<UIScreen>()) {
    if (!byState.emplace(screen->type, platform::Ref<UIScreen>(screen)).second)
      throw std::invalid_argument("Two screens share the key " + FramerokExtensions::GetName(screen->type));
    const std::type_index screenClass = typeid(*screen);
    // Plain UIScreen objects are found by state key only; several may exist, and they would clash
    // in the class map.
    if (screenClass == typeid(UIScreen)) continue;
    if (!byClass.emplace(screenClass, platform::Ref<UIScreen>(screen)).second)
      throw std::invalid_argument(std::string("Two screens share the class ") + screenClass.name());
  }
  stateScreens = std::move(byState);
  uiScreens = std::move(byClass);
  // Runs after both registries are in place, so a Subscribe override can already look up other
  // screens.
  for (auto& [type, screen] : stateScreens) screen->Subscribe();
  background = backgroundScreen;
}

void UIManager::OpenScreen(EGamestate type) {
  // Closing comes first because Close may show scene elements that the opened screen then hides.
  for (auto& [key, screen] : stateScreens)
    if (screen) screen->Close();
  auto found = stateScreens.find(type);
  // With no screen for the key, everything stays closed and the background keeps its last look.
  if (found == stateScreens.end() || !found->second) return;
  UIScreen& screen = *found->second;
  screen.Open();
  if (!background) return;
  background->gameObject().SetActive(screen.UseBackground());
  ChangeBackground(screen.BackgroundSprite(), screen.BackgroundColor());
}

void UIManager::ChangeBackground(const platform::Sprite* sprite, platform::Color color) {
  if (!background) return;
  background->sprite = sprite;
  background->color = color;
}

void UIManager::OpenScreenAdditionaly(EGamestate type) { Registered(type).Open(); }

void UIManager::CloseScreen(EGamestate type) { Registered(type).Close(); }

UIScreen& UIManager::GetUIScreen(EGamestate type) { return Registered(type); }

UIScreen& UIManager::Registered(EGamestate type) {
  auto found = stateScreens.find(type);
  if (found == stateScreens.end() || !found->second)
    throw std::out_of_range("No screen registered for " + FramerokExtensions::GetName(type));
  return *found->second;
}

void UIManager::ShowPreview() {
  // The preview searches the scene instead of the registries, so it does not depend on Awake
  // having run.
  HidePreview();
  for (UIScreen* screen : platform::FindObjectsOfType<UIScreen>(true))
    if (screen->type == previewScreen) screen->Open();
}

void UIManager::HidePreview() {
  for (UIScreen* screen : platform::FindObjectsOfType<UIScreen>(true)) screen->Close();
}

}  // namespace tovarn
