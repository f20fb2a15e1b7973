// Cost of playing many tweens in one frame (the flying coins and damage numbers of a busy fight
// run hundreds at once); "budget_pct" is one frame of tweens in percent of the 20 ms budget.
#include <benchmark/benchmark.h>

#include "FrameBudget.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace {

// Half plain moves, half sequences of a scale up and back; all loop so the count stays fixed.
void BuildTweens(int count) {
  for (int i = 0; i < count; ++i) {
    platform::Transform& target = platform::CreateGameObject("tweened").transform();
    if (i % 2 == 0) {
      platform::Tween::Move(target, {1, 2, 0}, 0.7f).SetLoops(-1, platform::LoopType::Yoyo);
      continue;
    }
    platform::Sequence::Create()
        .Append(platform::Tween::Scale(target, 1.3f, 0.2f).SetEase(platform::Ease::InSine))
        .Append(platform::Tween::Scale(target, 1.0f, 0.2f))
        .AppendInterval(0.1f)
        .SetLoops(-1);
  }
}

void TweensPerFrame(benchmark::State& state) {
  platform::Engine engine;
  BuildTweens(static_cast<int>(state.range(0)));
  engine.Tick(0.02f);
  const auto meter = FrameBudget::Start();
  for (auto _ : state) engine.Tick(0.02f);
  FrameBudget::Report(state, meter.Seconds());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TweensPerFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
