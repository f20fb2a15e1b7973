// Cost of one Engine::Tick with many components; "budget_pct" is one tick in percent of the
// 20 ms frame budget of a 50 fps fight.
#include <benchmark/benchmark.h>

#include "FrameBudget.h"
#include "platform/Engine.h"
#include "platform/Time.h"

namespace {

constexpr int kComponentsPerObject = 4;

// A typical small behaviour: a little arithmetic every frame and every physics step.
class Spinner : public platform::Component {
 public:
  void Update() override { angle_ += speed_ * platform::Time::deltaTime; }
  void FixedUpdate() override { speed_ *= 0.999f; }

 private:
  float angle_ = 0;
  float speed_ = 90;
};

// Moves its object every frame, so the transform's dirty flags and world matrices do work too.
class Mover : public platform::Component {
 public:
  void Update() override {
    transform().SetLocalPosition(transform().localPosition() + glm::vec3(0.001f, 0, 0));
    benchmark::DoNotOptimize(transform().position());
  }
};

platform::Routine Blink() {
  for (;;) co_await platform::NextFrame();
}

// Components spread over objects of kComponentsPerObject each, a quarter of them moving.
void BuildScene(int components, bool withRoutines) {
  for (int made = 0; made < components;) {
    platform::GameObject& object = platform::CreateGameObject("object");
    object.AddComponent<Mover>();
    ++made;
    for (int i = 1; i < kComponentsPerObject && made < components; ++i, ++made) {
      auto& spinner = object.AddComponent<Spinner>();
      if (withRoutines && i == 1) spinner.StartRoutine(Blink());
    }
  }
}

void TickWithComponents(benchmark::State& state) {
  platform::Engine engine;
  BuildScene(static_cast<int>(state.range(0)), false);
  engine.Tick(0.02f);  // runs the Starts once, outside the measurement
  const auto meter = FrameBudget::Start();
  for (auto _ : state) engine.Tick(0.02f);
  FrameBudget::Report(state, meter.Seconds());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TickWithComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same scene with one routine waiting a frame on every object.
void TickWithComponentsAndRoutines(benchmark::State& state) {
  platform::Engine engine;
  BuildScene(static_cast<int>(state.range(0)), true);
  engine.Tick(0.02f);
  const auto meter = FrameBudget::Start();
  for (auto _ : state) engine.Tick(0.02f);
  FrameBudget::Report(state, meter.Seconds());
  state.counters["routines"] = static_cast<double>(engine.routines().count());
}
BENCHMARK(TickWithComponentsAndRoutines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
