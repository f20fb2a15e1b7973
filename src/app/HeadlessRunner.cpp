/*
 * Runs without a window: a demo gets a set number of ticks, while the game goes through StartGame
 * and then the autoplay or watched loop, whose exit code is passed on.
 */
#include "app/HeadlessRunner.h"

#include <iostream>
#include <random>

#include "app/DemoScene.h"
#include "app/FightRunner.h"
#include "app/GameSetup.h"
#include "platform/Engine.h"

namespace vendaloo {

int RunHeadless(const CommandLine& given) {
  platform::Engine engine(platform::EngineOptions{.headless = true});
  if (given.demo) {
    StartDemo(engine, given);
    for (int frame = 0; frame < given.frames.value_or(500); ++frame) engine.Tick(1.0f / 50.0f);
    ReportOnExit();
    return 0;
  }
  // The copy can take the drawn seed. It has to be set before StartGame, which seeds Random from
  // these options.
  CommandLine options = given;
  // An unseeded autoplay picks its seed and says which, so the run can be played again.
  if (options.autoplay && !options.seed) {
    options.seed = std::random_device{}();
    std::cout << "seed=" << *options.seed << std::endl;
  }
  if (auto problem = StartGame(engine, options)) {
    ReportContentProblem(*problem);
    return kContentProblemExitCode;
  }
  if (options.autoplay) return RunAutoplay(engine, options);
  return RunWatchedGame(engine, options);
}

}  // namespace vendaloo
