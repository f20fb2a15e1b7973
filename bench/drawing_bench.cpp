// Stroke-to-balls conversion: a wavy stroke sampled like the trail renderer samples the
// marker, cut into ball positions. Sized so the stroke yields 150 and 300 balls.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "drawing/StrokeGeometry.h"

namespace {

constexpr float kBallSize = 0.5f;
constexpr float kSpacing = kBallSize * 0.4f;
constexpr float kTrailStep = 0.02f;  // the trail's minimum vertex distance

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

void StrokeToBallPositions(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  const auto trail = WavyStroke(balls);
  size_t produced = 0;
  for (auto _ : state) {
    const float ink = vendaloo::InkForLength(vendaloo::PolylineLengthFrom(trail, 0), kSpacing);
    auto positions = vendaloo::CreatBallsPositions(trail, kSpacing);
    benchmark::DoNotOptimize(ink);
    benchmark::DoNotOptimize(positions.data());
    produced = positions.size();
  }
  state.counters["balls"] = static_cast<double>(produced);
  state.counters["trail_points"] = static_cast<double>(trail.size());
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(produced));
}
BENCHMARK(StrokeToBallPositions)->Arg(150)->Arg(300);

}  // namespace

BENCHMARK_MAIN();
