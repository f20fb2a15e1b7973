#pragma once
// What the first builders of the game scene make, handed on to the stages that build on it, so
// that no stage has to find an object of the scene by its name or type.
#include "platform/Ref.h"

namespace platform {
class Camera;
class MultiTargetCamera;
}  // namespace platform

namespace tovarn {
class CommonCanvasComponent;
class DailyMissionsUIScreen;
class DrawingUIScreen;
class GameStateSetuper;
class GameUIScreen;
class InjectionsInstaller;
class LoadingUIScreen;
class MenuUIScreen;
class ResultUIScreen;
class ShopUIScreen;
}  // namespace tovarn

namespace vendaloo {

class HapticManager;

struct ScreensParts {
  platform::Ref<tovarn::CommonCanvasComponent> overlay;
  platform::Ref<tovarn::LoadingUIScreen> loading;
  platform::Ref<tovarn::DrawingUIScreen> drawing;
  platform::Ref<tovarn::GameUIScreen> game;
  platform::Ref<tovarn::ResultUIScreen> result;
  platform::Ref<tovarn::MenuUIScreen> menu;
  platform::Ref<tovarn::ShopUIScreen> shop;
  platform::Ref<tovarn::DailyMissionsUIScreen> dailyMissions;
};

// One setup a state, whose children are the state's systems.
struct StatesParts {
  platform::Ref<tovarn::GameStateSetuper> loading;
  platform::Ref<tovarn::GameStateSetuper> drawing;
  platform::Ref<tovarn::GameStateSetuper> game;
  platform::Ref<tovarn::GameStateSetuper> result;
};

struct InstallersParts {
  platform::Ref<platform::Camera> mainCamera;
  // Scene components that take the shared records like the systems are added to its injectees.
  platform::Ref<tovarn::InjectionsInstaller> injections;
};

struct DrawingStageParts {
  platform::Ref<HapticManager> haptics;
  // The main camera's framing of the drawing, which hands over to the fight's cameras.
  platform::Ref<platform::MultiTargetCamera> framing;
};

struct SceneParts {
  ScreensParts screens;
  StatesParts states;
  InstallersParts installers;
  DrawingStageParts drawing;  // once the drawing stage is built
};

}  // namespace vendaloo
