// Frame cost of flying coins: 1 and 10 bursts of 20 coins played from their start to their
// parking (3 s, 150 frames), as a share of the 20 ms frame of the fight's 50 fps, and 10 bursts
// against 1. The headless engine runs the tweens, routines and transforms; drawing is not counted.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "FrameBudget.h"
#include "RecordingReporter.h"
#include "model/CoinsSpawner.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr int kBurstFrames = 150;

void BM_CoinBursts(benchmark::State& state) {
  platform::Engine engine;
  const platform::Prefab& coin = platform::PrefabRegistry::Register("BenchCoin", [](platform::GameObject& root) {
    platform::RectTransform::Of(root).SetSize({90, 90});
    root.AddComponent<platform::Image>();
  });
  platform::GameObject& canvas = platform::CreateGameObject("Canvas");
  canvas.AddComponent<platform::Canvas>();
  platform::GameObject& start = platform::CreateGameObject("Amount", &canvas.transform());
  start.transform().SetPosition({540, 900, 0});
  const int bursts = static_cast<int>(state.range(0));
  double timed = 0;
  for (auto _ : state) {
    const auto meter = FrameBudget::Start();
    for (int i = 0; i < bursts; ++i) vendaloo::CoinsSpawner::EezySpawnCoins(&coin, &start.transform(), {950, 1850, 0});
    engine.Ticks(kBurstFrames, 0.02f);
    timed += meter.Seconds();
    state.PauseTiming();
    // The parked coins of this round go, so every round starts from the same scene.
    vendaloo::CoinsSpawner::ClearQueue();
    std::vector<platform::GameObject*> containers;
    for (platform::Transform* child : canvas.transform().children())
      if (child->gameObject().name == vendaloo::CoinsSpawner::kContainerName)
        containers.push_back(&child->gameObject());
    for (platform::GameObject* container : containers) platform::Destroy(container);
    engine.Tick(0.02f);
    state.ResumeTiming();
  }
  // One frame of the bursts' lifetime, on average, in percent of the 20 ms frame.
  if (state.iterations() > 0)
    state.counters["frame_budget_pct"] =
        100.0 * timed / static_cast<double>(state.iterations()) / kBurstFrames / FrameBudget::kSeconds;
}
BENCHMARK(BM_CoinBursts)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (const auto ten = reporter.Ratio("BM_CoinBursts/10", "BM_CoinBursts/1"))
    std::printf("Flying coins: a frame of 10 bursts at once costs %.2f times a frame of 1 burst\n", *ten);
  benchmark::Shutdown();
  return 0;
}
