// The ball joining pass at fight start for drawings of 150 and 300 balls: finding the pairs on
// the grid alone, the whole pass with its fixed joints on real balls, and what the launch pays:
// the pass on balls that have been in the physics world for a while, then the physics step in
// which the new joints take hold (the welding). The pass must grow with the number of balls,
// not with the number of pairs: the last lines print the ratio of the 300-ball time to the
// 150-ball time (about 2 when linear, about 4 when quadratic) and, for the launch, its cost in
// percent of the 20 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FrameBudget.h"
#include "drawing/JoiningPairs.h"
#include "drawing/JoiningPasses.h"
#include "model/BallComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/physics/PhysicsWorld.h"
#include "scene/BallTemplate.h"
#include "scene/Layers.h"

using namespace vendaloo;

namespace {

constexpr float kRadiusMult = 0.4f;
constexpr float kCloseStep = 0.15f;
constexpr float kSpacing = kRadiusMult * kBallSize;       // balls of one stroke
constexpr float kLimit = kSpacing * (kCloseStep + 1.0f);  // joining distance

// A zigzag stroke drawn row by row: neighbours along a row and across rows are in reach,
// so every ball has a handful of partners however large the drawing grows.
std::vector<JoiningCandidate> Drawing(int balls) {
  constexpr int kPerRow = 25;
  std::vector<JoiningCandidate> result;
  for (int i = 0; i < balls; ++i) {
    const int row = i / kPerRow;
    const int column = row % 2 == 0 ? i % kPerRow : kPerRow - 1 - i % kPerRow;
    result.push_back({{column * kSpacing, row * kSpacing * 1.05f, 0.0f}, kLimit});
  }
  return result;
}

void BM_JoiningPairs(benchmark::State& state) {
  const auto balls = Drawing(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(FindJoiningPairs(balls));
}
BENCHMARK(BM_JoiningPairs)->Arg(150)->Arg(300);

// The pass on a fighter of real balls: pairs, two joints per pair, records, re-parenting.
void BM_JoinBalls(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  platform::Engine engine;
  vendaloo::SetUpLayers();
  const platform::Prefab& ballTemplate = vendaloo::RegisterBallTemplate();
  const auto drawing = Drawing(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto& plane = platform::CreateGameObject("PlayerPlane").AddComponent<PlaneComponent>();
    for (const JoiningCandidate& ball : drawing)
      plane.ballsComponents.push_back(
          platform::Instantiate(ballTemplate, nullptr, ball.position).GetComponent<BallComponent>());
    state.ResumeTiming();

    JoinBalls(plane, kRadiusMult, kCloseStep);

    state.PauseTiming();
    platform::Destroy(&plane.gameObject());
    engine.Tick(0.02f);  // frees the fighter and its balls
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JoinBalls)->Arg(150)->Arg(300);

// The launch: balls placed frames ago are joined, and the next physics step welds them.
void BM_JoinBallsAndWeld(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  platform::Engine engine;
  vendaloo::SetUpLayers();
  const platform::Prefab& ballTemplate = vendaloo::RegisterBallTemplate();
  const auto drawing = Drawing(static_cast<int>(state.range(0)));
  platform::PhysicsWorld& physics = engine.Module<platform::PhysicsWorld>();
  double measured = 0;
  for (auto _ : state) {
    auto& plane = platform::CreateGameObject("PlayerPlane").AddComponent<PlaneComponent>();
    for (const JoiningCandidate& ball : drawing)
      plane.ballsComponents.push_back(
          platform::Instantiate(ballTemplate, nullptr, ball.position).GetComponent<BallComponent>());
    engine.Ticks(2, 0.02f);  // the balls are bodies of the world before the fight starts

    const auto start = std::chrono::steady_clock::now();
    JoinBalls(plane, kRadiusMult, kCloseStep);
    physics.PhysicsStep(0.02f);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    measured += seconds;

    platform::Destroy(&plane.gameObject());
    engine.Tick(0.02f);  // frees the fighter and its balls
  }
  FrameBudget::Report(state, measured);
}
BENCHMARK(BM_JoinBallsAndWeld)->Arg(150)->Arg(300)->UseManualTime();

class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      times[run.benchmark_name()] = run.GetAdjustedRealTime();
      if (auto budget = run.counters.find("budget_pct"); budget != run.counters.end())
        budgets[run.benchmark_name()] = budget->second;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
  std::map<std::string, double> budgets;
};

// The run of `name` with `balls`, whatever the benchmark library appends (as "/manual_time").
std::map<std::string, double>::const_iterator Find(const std::map<std::string, double>& values, const std::string& name,
                                                   int balls) {
  const std::string key = name + "/" + std::to_string(balls);
  for (auto it = values.begin(); it != values.end(); ++it)
    if (it->first == key || it->first.rfind(key + "/", 0) == 0) return it;
  return values.end();
}

void PrintRatio(const RecordingReporter& reporter, const std::string& name) {
  const auto small = Find(reporter.times, name, 150);
  const auto large = Find(reporter.times, name, 300);
  if (small == reporter.times.end() || large == reporter.times.end() || small->second <= 0) return;
  std::printf("%s: 300 balls / 150 balls = %.2f", name.c_str(), large->second / small->second);
  const auto smallBudget = Find(reporter.budgets, name, 150);
  const auto largeBudget = Find(reporter.budgets, name, 300);
  if (smallBudget != reporter.budgets.end() && largeBudget != reporter.budgets.end())
    std::printf("; %.1f%% and %.1f%% of the 20 ms frame", smallBudget->second, largeBudget->second);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatio(reporter, "BM_JoiningPairs");
  PrintRatio(reporter, "BM_JoinBalls");
  PrintRatio(reporter, "BM_JoinBallsAndWeld");
  benchmark::Shutdown();
  return 0;
}
