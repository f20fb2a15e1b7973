#include "app/HeadlessRunner.h"

#include "app/DemoScene.h"
#include "app/GameSetup.h"
#include "platform/Engine.h"

namespace vendaloo {

int RunHeadless(const CommandLine& options) {
  platform::Engine engine(platform::EngineOptions{.headless = true});
  if (options.demo) {
    StartDemo(engine, options);
  } else {
    if (auto problem = StartGame(engine, options)) {
      ReportContentProblem(*problem);
      return kContentProblemExitCode;
    }
  }
  const int frames = options.frames.value_or(500);
  for (int frame = 0; frame < frames; ++frame) engine.Tick(1.0f / 50.0f);
  ReportOnExit();
  return 0;
}

}  // namespace vendaloo
