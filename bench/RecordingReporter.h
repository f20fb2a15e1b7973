#pragma once
// Prints as the console reporter does and keeps each run's time, so a benchmark program can say
// after the runs how two of them compare (how a cost grows with its input).
//   RecordingReporter reporter;
//   benchmark::RunSpecifiedBenchmarks(&reporter);
//   if (const auto ratio = reporter.Ratio("BM_Foo/300", "BM_Foo/150")) std::printf("%.2f\n", *ratio);
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }

  // The time of one run over another's; nothing when either did not run (a filter left it out).
  std::optional<double> Ratio(const std::string& run, const std::string& over) const {
    const auto top = times_.find(run), bottom = times_.find(over);
    if (top == times_.end() || bottom == times_.end() || bottom->second <= 0) return std::nullopt;
    return top->second / bottom->second;
  }

 private:
  std::map<std::string, double> times_;
};
