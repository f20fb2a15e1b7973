// Instantiate of a small prefab tree (a root with five children, each with a component, and
// one grandchild), as pools and enemy loading do it; "budget_pct" is the cost in percent of
// the 20 ms frame budget of a 50 fps fight.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "FrameBudget.h"
#include "platform/Engine.h"
#include "platform/Prefab.h"

namespace {

constexpr size_t kBatch = 500;  // instances made between two clean-ups

class Part : public platform::Component {
 public:
  void Awake() override { health_ = 100; }

 private:
  float health_ = 0;
};

const platform::Prefab& SmallTree() {
  return platform::PrefabRegistry::Register("Ball", [](platform::GameObject& root) {
    platform::Scene& scene = root.scene();
    root.AddComponent<Part>();
    for (int i = 0; i < 5; ++i) {
      platform::GameObject& child = scene.CreateGameObject("Part", &root.transform());
      child.transform().SetLocalPosition({0.1f * static_cast<float>(i), 0, 0});
      child.AddComponent<Part>();
      if (i == 0) scene.CreateGameObject("Tip", &child.transform());
    }
  });
}

// One Instantiate, timed alone; the clean-up between batches is not counted.
void InstantiateSmallPrefab(benchmark::State& state) {
  platform::Engine engine;
  const platform::Prefab& prefab = SmallTree();
  platform::GameObject& container = platform::CreateGameObject("Pool");
  std::vector<platform::GameObject*> made;
  made.reserve(kBatch);
  double measured = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    made.push_back(&platform::Instantiate(prefab, &container.transform(), {1, 2, 0}));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    measured += seconds;
    if (made.size() < kBatch) continue;
    for (platform::GameObject* object : made) platform::Destroy(object);
    made.clear();
    engine.Tick(0.02f);  // frees the destroyed trees
  }
  FrameBudget::Report(state, measured);
  state.counters["objects"] = 7;
  platform::PrefabRegistry::Clear();
}
BENCHMARK(InstantiateSmallPrefab)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole batch made, destroyed and freed at the end of the frame: the cost of a pool refill.
void InstantiateAndDestroyBatch(benchmark::State& state) {
  platform::Engine engine;
  const platform::Prefab& prefab = SmallTree();
  std::vector<platform::GameObject*> made;
  made.reserve(static_cast<size_t>(state.range(0)));
  const auto meter = FrameBudget::Start();
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) made.push_back(&platform::Instantiate(prefab, nullptr));
    for (platform::GameObject* object : made) platform::Destroy(object);
    made.clear();
    engine.Tick(0.02f);
  }
  FrameBudget::Report(state, meter.Seconds());
  platform::PrefabRegistry::Clear();
}
BENCHMARK(InstantiateAndDestroyBatch)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
