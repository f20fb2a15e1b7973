// The joining pass at fight start for drawings of 150 and 300 balls. The pass must grow with
// the number of balls, not with the number of pairs: the last line prints the ratio of the
// 300-ball time to the 150-ball time (about 2 when linear, about 4 when quadratic).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "drawing/JoiningPairs.h"

using namespace vendaloo;

namespace {

constexpr float kBallSize = 0.3f;
constexpr float kSpacing = 0.4f * kBallSize;  // balls of one stroke
constexpr float kLimit = kSpacing * 1.15f;    // joining distance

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
  benchmark::Shutdown();
  return 0;
}
