// The scripted player of --autoplay through the binary: one line per fight, the same lines for
// the same seed, and the exit code that says how the fights ended.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// An exitCode of -1 means that no normal exit was seen.
struct Outcome {
  int exitCode = -1;
  std::string out;
};

// Runs the binary to its end through the shell, with its output sent to a temporary file that is
// read back and removed. The process id in the name keeps test processes running side by side
// apart. Error output is dropped.
Outcome Autoplay(const std::string& arguments) {
  const fs::path out = fs::temp_directory_path() / ("vendaloo-autoplay-" + std::to_string(::getpid()) + ".txt");
  const std::string command =
      std::string("'") + VENDALOO_BINARY + "' --headless " + arguments + " >'" + out.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  Outcome run;
  // std::system returns a wait status, not the exit code itself, so it has to be unpacked first.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream file(out);
  std::ostringstream text;
  text << file.rdbuf();
  run.out = text.str();
  fs::remove(out);
  return run;
}

int Count(const std::string& text, const std::regex& line) {
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), line), std::sregex_iterator()));
}

// The closing newline is part of the pattern, so a line cut short is not counted.
const std::regex kFightLine(
    R"(run=(\d+) level=(\d+) theme=(\w+) result=(win|loss|undecided) seconds=(\d+\.\d\d) upg=(\d+),(\d+),(\d+),(\d+) coins=(\d+) enemy=(\S+)\n)");

TEST(AutoplayE2ETest, TheSameSeedPlaysTheSameFights) {
  const Outcome first = Autoplay("--autoplay 3 --seed 7");
  const Outcome second = Autoplay("--autoplay 3 --seed 7");
  // Two empty outputs would also be equal, so the three fights are counted first.
  EXPECT_EQ(Count(first.out, kFightLine), 3) << first.out;
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.exitCode, second.exitCode);
  EXPECT_NE(first.exitCode, 1) << first.out;
  EXPECT_NE(first.out.find("run=1 level=1 "), std::string::npos) << first.out;
}

TEST(AutoplayE2ETest, AFightUndecidedAtItsLimitEndsThereAndTheRunSaysSo) {
  const Outcome run = Autoplay("--autoplay 2 --seed 3 --max-fight-seconds 0.5");
  EXPECT_EQ(run.exitCode, 3) << run.out;
  // The pattern accepts 0.50 to 0.59, leaving room for a fight that ends slightly past its limit.
  EXPECT_EQ(Count(run.out, std::regex(R"(result=undecided seconds=0\.5\d)")), 2) << run.out;
}

TEST(AutoplayE2ETest, AnUnseededRunNamesItsSeedFirst) {
  const Outcome run = Autoplay("--autoplay 1 --max-fight-seconds 0.5");
  // The seed line must come directly before the first fight's line.
  EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(^seed=\d+\nrun=1 )"))) << run.out;
}

}  // namespace
