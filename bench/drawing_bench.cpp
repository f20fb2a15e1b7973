// Stroke-to-balls conversion: a wavy stroke sampled like the trail renderer samples the
// marker, measured as ink and cut into ball positions, sized so the stroke yields 150 and 300
// balls. The cost is shown against the 20 ms frame budget, and the 300 case against the 150 one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FrameBudget.h"
#include "drawing/StrokeGeometry.h"

namespace {

constexpr float kBallSize = 0.3f;
constexpr float kSpacing = kBallSize * 0.4f;
constexpr float kTrailStep = 0.03f;  // the trail's minimum vertex distance

std::vector<glm::vec3> WavyStroke(int balls) {
  std::vector<glm::vec3> trail;
  const float length = (balls + 0.5f) * kSpacing;
  float walked = 0;
  glm::vec3 point{0, 0, 0};
  trail.push_back(point);
  for (float t = 0; walked < length; t += kTrailStep) {
    const glm::vec3 next{t, 0.6f * std::sin(t * 2.0f), 0};
    walked += glm::distance(point, next);
    point = next;
    trail.push_back(point);
  }
  return trail;
}

// What the release of a stroke costs: its ink and its ball positions.
void BM_StrokeToBalls(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  const auto trail = WavyStroke(balls);
  size_t produced = 0;
  const auto meter = FrameBudget::Start();
  for (auto _ : state) {
    const int ink = vendaloo::InkForLength(vendaloo::PolylineLengthFrom(trail, 0), kSpacing);
    auto positions = vendaloo::CreatBallsPositions(trail, kSpacing);
    benchmark::DoNotOptimize(ink);
    benchmark::DoNotOptimize(positions.data());
    produced = positions.size();
  }
  FrameBudget::Report(state, meter.Seconds());
  state.counters["balls"] = static_cast<double>(produced);
  state.counters["trail_points"] = static_cast<double>(trail.size());
}
BENCHMARK(BM_StrokeToBalls)->Arg(150)->Arg(300);

// Every zone test of the stroke: each trail segment against the six zones of a blueprint.
void BM_StrokeZoneTests(benchmark::State& state) {
  const auto trail = WavyStroke(static_cast<int>(state.range(0)));
  std::vector<glm::vec3> zones;
  for (int i = 0; i < 6; ++i) zones.push_back({i * 0.8f - 2.0f, i % 2 ? 1.2f : -1.2f, 0});
  const glm::vec3 size{0.6f, 0.6f, 1.3f};
  const auto meter = FrameBudget::Start();
  for (auto _ : state) {
    int hits = 0;
    for (size_t i = 1; i < trail.size(); ++i)
      for (const glm::vec3& zone : zones)
        hits += vendaloo::CheckBoxAndLineIntersection(zone, size, trail[i - 1], trail[i]);
    benchmark::DoNotOptimize(hits);
  }
  FrameBudget::Report(state, meter.Seconds());
}
BENCHMARK(BM_StrokeZoneTests)->Arg(150)->Arg(300);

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
  PrintRatio(reporter, "BM_StrokeToBalls");
  PrintRatio(reporter, "BM_StrokeZoneTests");
  benchmark::Shutdown();
  return 0;
}
