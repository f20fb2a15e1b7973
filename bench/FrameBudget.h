#pragma once
// Reports a benchmark's cost as a share of the 20 ms frame budget of the fight's 50 fps.
//   auto meter = FrameBudget::Start();
//   for (auto _ : state) { ... }
//   FrameBudget::Report(state, meter.Seconds());   // adds "budget_pct"
#include <benchmark/benchmark.h>

#include <chrono>

struct FrameBudget {
  static constexpr double kSeconds = 0.020;

  struct Meter {
    std::chrono::steady_clock::time_point start;
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
  };
  static Meter Start() { return {std::chrono::steady_clock::now()}; }

  // "budget_pct": the time of one iteration in percent of the frame budget (1 means 0.2 ms).
  static void Report(benchmark::State& state, double measuredSeconds) {
    if (state.iterations() == 0) return;
    state.counters["budget_pct"] = 100.0 * measuredSeconds / static_cast<double>(state.iterations()) / kSeconds;
  }
};
