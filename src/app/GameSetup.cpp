#include "app/GameSetup.h"

#include <iostream>
#include <memory>

#include "framework/states/Bootstrap.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/input/Input.h"
#include "platform/services/PlaceholderAdScreen.h"
#include "platform/services/Services.h"
#include "scene/ContentProblemScene.h"
#include "scene/GameScene.h"
#include "scene/TuningStage.h"
#include "tuning/ParametersTuningSystem.h"

namespace vendaloo {

std::optional<ContentProblem> StartGame(platform::Engine& engine, const CommandLine& options) {
  if (options.assetsDir) platform::Resources::SetAssetsDirectory(*options.assetsDir);
  RegisterGameScene();
  SetTuningPanelOffered(options.tuning);
  if (options.seed) platform::Random::InitState(*options.seed);
  if (std::optional<ContentProblem> problem = CheckContent()) {
    if (!engine.headless()) {
      RegisterContentProblemScene(*problem);
      engine.LoadSceneNow(kContentProblemSceneIndex);
    }
    return problem;
  }
  const std::filesystem::path dataDir =
      options.dataDir ? std::filesystem::path(*options.dataDir) : platform::DefaultDataDirectory();
  // The scripted player is a new player every run, kept in memory only.
  if (options.autoplay) {
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
  } else {
    platform::Prefs::Use(std::make_unique<platform::SqlitePrefsStore>(dataDir / "prefs.sqlite"));
  }
  // Headless runs keep the stand-ins that end every ad at once.
  if (!engine.headless()) platform::Services::UseStandIns(std::make_unique<platform::PlaceholderAdScreen>());
  engine.LoadSceneNow(kGameSceneIndex);
  if (options.pointerScript) platform::Input::PlayScript(*options.pointerScript);
  return std::nullopt;
}

void ReportContentProblem(const ContentProblem& problem) {
  std::cerr << "vendaloo: broken content: " << problem.Text() << "\n";
}

void ReportOnExit() {
  // What was tuned this run, so a designer can carry the values into the content files.
  for (const auto& [key, value] : ParametersTuningSystem::CurrentValues())
    std::cout << "Tuned " << key << " = " << FormatTunedValue(value) << std::endl;
  std::cout << "Current state: " << tovarn::FramerokExtensions::GetName(tovarn::Bootstrap::GetCurrentGamestate())
            << std::endl;
}

}  // namespace vendaloo
