#include "app/GameSetup.h"

#include <iostream>
#include <memory>

#include "framework/states/Bootstrap.h"
#include "platform/Prefs.h"
#include "platform/input/Input.h"
#include "platform/services/PlaceholderAdScreen.h"
#include "platform/services/Services.h"
#include "scene/GameScene.h"

namespace vendaloo {

void StartGame(platform::Engine& engine, const CommandLine& options) {
  const std::filesystem::path dataDir =
      options.dataDir ? std::filesystem::path(*options.dataDir) : platform::DefaultDataDirectory();
  platform::Prefs::Use(std::make_unique<platform::SqlitePrefsStore>(dataDir / "prefs.sqlite"));
  // Headless runs keep the stand-ins that end every ad at once.
  if (!engine.headless()) platform::Services::UseStandIns(std::make_unique<platform::PlaceholderAdScreen>());
  RegisterGameScene();
  engine.LoadSceneNow(kGameSceneIndex);
  if (options.pointerScript) platform::Input::PlayScript(*options.pointerScript);
}

void ReportOnExit() {
  std::cout << "Current state: " << tovarn::FramerokExtensions::GetName(tovarn::Bootstrap::GetCurrentGamestate())
            << std::endl;
}

}  // namespace vendaloo
