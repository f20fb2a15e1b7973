// Setting up a level: building its enemy (the smallest ordinary enemy and the largest boss) and the
// whole scene load up to the first stroke on an ordinary and a boss level. The enemy's cost should
// follow its number of balls: the last line prints the time ratio beside the ball ratio. Each cost
// is also given against the 20 ms frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "FrameBudget.h"
#include "RecordingReporter.h"
#include "framework/records/GameData.h"
#include "framework/states/Bootstrap.h"
#include "levels/EnemyConfig.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Prefs.h"
#include "platform/Signals.h"
#include "scene/CharacterTemplates.h"
#include "scene/EnemyTemplates.h"
#include "scene/GameScene.h"
#include "scene/Layers.h"

using namespace vendaloo;

namespace {

struct Enemy {
  const platform::Prefab* prefab = nullptr;
  int balls = 0;
};

// The smallest ordinary enemy (0) and the largest boss (1), by balls.
const Enemy& Extreme(int which) {
  static const auto extremes = [] {
    platform::Engine engine;
    RegisterCharacter();
    static const std::shared_ptr<EnemyConfig> config = RegisterEnemies();
    const auto count = [](const platform::Prefab* prefab) {
      platform::GameObject& built = platform::Instantiate(*prefab);
      const int balls = static_cast<int>(built.GetComponent<PlaneComponent>()->ballsComponents.size());
      platform::Destroy(&built);
      return balls;
    };
    std::array<Enemy, 2> result;
    for (const platform::Prefab* prefab : config->BaseEnemies)
      if (const int balls = count(prefab); !result[0].prefab || balls < result[0].balls) result[0] = {prefab, balls};
    for (const BossEnemy& boss : config->BossEnemies)
      if (const int balls = count(boss.EnemyPrefab); balls > result[1].balls) result[1] = {boss.EnemyPrefab, balls};
    return result;
  }();
  return extremes[static_cast<size_t>(which)];
}

void BM_EnemySetUp(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  const Enemy& enemy = Extreme(static_cast<int>(state.range(0)));
  platform::Engine engine;
  SetUpLayers();
  RegisterCharacter();
  auto meter = FrameBudget::Start();
  double measured = 0;
  for (auto _ : state) {
    meter = FrameBudget::Start();
    platform::GameObject& built = platform::Instantiate(*enemy.prefab, nullptr, {14, 0, 0}, glm::quat(1, 0, 0, 0));
    engine.Tick(0.02f);  // its components start and its bodies enter the physics world
    measured += meter.Seconds();
    state.PauseTiming();
    platform::Destroy(&built);
    engine.Tick(0.02f);
    state.ResumeTiming();
  }
  FrameBudget::Report(state, measured);
  state.counters["balls"] = enemy.balls;
  state.SetLabel(enemy.prefab->name());
}
BENCHMARK(BM_EnemySetUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole level: the scene load up to the drawing, with the environment, the enemy, the
// player's fighter, the screens and every system's set-up; arg: levels won (4 is a boss level).
bool Ready() {
  if (!tovarn::Bootstrap::currentState || tovarn::Bootstrap::GetCurrentGamestate() != tovarn::EGamestate::Drawing)
    return false;
  for (const auto& item : tovarn::Bootstrap::itemsToInject)
    if (auto* game = dynamic_cast<tovarn::GameData*>(item.get()))
      return game->playerPlane && !game->enemiesPlanes.empty();
  return false;
}

void BM_LevelSetUp(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  platform::Engine engine{platform::EngineOptions{.headless = true}};
  double measured = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::Prefs::SetString("saveKey", "{\"levelCount\":" + std::to_string(state.range(0)) + "}");
    tovarn::Bootstrap::ResetStateEvents();
    tovarn::Bootstrap::currentState.reset();
    platform::SignalHub::ClearAll();
    RegisterGameScene();
    state.ResumeTiming();
    const auto meter = FrameBudget::Start();
    engine.LoadSceneNow(kGameSceneIndex);
    int frames = 0;
    while (!Ready() && frames++ < 200) engine.Tick(0.02f);
    measured += meter.Seconds();
    if (!Ready()) state.SkipWithError("the level did not reach the drawing");
    state.counters["frames"] = frames;
  }
  FrameBudget::Report(state, measured);
  tovarn::Bootstrap::ResetStateEvents();
  tovarn::Bootstrap::currentState.reset();
  tovarn::Bootstrap::gameStates.clear();
  tovarn::Bootstrap::systems.clear();
  tovarn::Bootstrap::itemsToInject.clear();
  platform::SignalHub::ClearAll();
}
BENCHMARK(BM_LevelSetUp)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (const auto ratio = reporter.Ratio("BM_EnemySetUp/1", "BM_EnemySetUp/0"))
    std::printf("enemy set-up: largest boss / smallest enemy = %.2f in time, %.2f in balls\n", *ratio,
                static_cast<double>(Extreme(1).balls) / Extreme(0).balls);
  benchmark::Shutdown();
  return 0;
}
