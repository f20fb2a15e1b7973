// The ball joining pass at fight start for drawings of 150 and 300 balls: finding the pairs on
// the grid alone, and the whole pass with its fixed joints on real balls. The pass must grow
// with the number of balls, not with the number of pairs: the last lines print the ratio of
// the 300-ball time to the 150-ball time (about 2 when linear, about 4 when quadratic).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "drawing/JoiningPairs.h"
#include "drawing/JoiningPasses.h"
#include "model/BallComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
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

class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

void PrintRatio(const RecordingReporter& reporter, const std::string& name) {
  const auto small = reporter.times.find(name + "/150");
  const auto large = reporter.times.find(name + "/300");
  if (small == reporter.times.end() || large == reporter.times.end() || small->second <= 0) return;
  std::printf("%s: 300 balls / 150 balls = %.2f\n", name.c_str(), large->second / small->second);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatio(reporter, "BM_JoiningPairs");
  PrintRatio(reporter, "BM_JoinBalls");
  benchmark::Shutdown();
  return 0;
}
