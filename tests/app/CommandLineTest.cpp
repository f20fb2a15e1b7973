// The command line of the vendaloo executable: parsing, and the real binary run as a player
// would run it (exit codes, messages, and the saved game kept across runs in --data-dir).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/Json.h"
#include "platform/Prefs.h"

namespace fs = std::filesystem;

namespace {

struct ParseCase {
  std::vector<std::string> arguments;
  std::string error;  // empty when the arguments are valid
};

// Each row pairs arguments with the exact error text, empty for valid ones. Rows on both sides of
// a limit fix where it lies: 8192 pixels pass and 8193 do not, and seed 4294967295 (the largest
// 32-bit unsigned value) passes while 4294967296 does not.
TEST(CommandLineTest, ParsesFlagsAndNamesWhatIsWrong) {
  const std::vector<ParseCase> cases = {
      {{}, ""},
      {{"--headless", "--frames", "100", "--data-dir", "/tmp/x"}, ""},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--headless", "extra"}, "unknown option 'extra'"},
      {{"--frames"}, "--frames needs a value (N)"},
      {{"--frames", "abc"}, "--frames expects a positive whole number, got 'abc'"},
      {{"--frames", "0"}, "--frames expects a positive whole number, got '0'"},
      {{"--frames", "-5"}, "--frames expects a positive whole number, got '-5'"},
      {{"--frames", "12x"}, "--frames expects a positive whole number, got '12x'"},
      {{"--frames", "99999999999"}, "--frames expects a positive whole number, got '99999999999'"},
      {{"--data-dir"}, "--data-dir needs a value (DIR)"},
      {{"--data-dir", ""}, "--data-dir expects a directory, got ''"},
      {{"--width", "8192", "--height", "8192"}, ""},
      {{"--width", "8193"}, "--width expects a whole number of pixels from 1 to 8192, got '8193'"},
      {{"--height", "65535"}, "--height expects a whole number of pixels from 1 to 8192, got '65535'"},
      {{"--height", "0"}, "--height expects a whole number of pixels from 1 to 8192, got '0'"},
      {{"--headless", "--autoplay", "3", "--seed", "7", "--max-fight-seconds", "30.5"}, ""},
      {{"--headless", "--seed", "4294967295"}, ""},
      {{"--autoplay", "0"}, "--autoplay expects a positive whole number, got '0'"},
      {{"--autoplay", "2", "--screenshot", "x.png", "--frames", "900"}, ""},
      {{"--headless", "--autoplay", "2", "--frames", "10"},
       "--autoplay plays by itself; leave out --input and --frames"},
      {{"--headless", "--autoplay", "2", "--input", "x.json"},
       "--autoplay plays by itself; leave out --input and --frames"},
      {{"--seed", "4294967296"}, "--seed expects a whole number from 0 to 4294967295, got '4294967296'"},
      {{"--seed", "-1"}, "--seed expects a whole number from 0 to 4294967295, got '-1'"},
      {{"--max-fight-seconds", "0"}, "--max-fight-seconds expects a number of seconds above 0, got '0'"},
      {{"--max-fight-seconds", "nan"}, "--max-fight-seconds expects a number of seconds above 0, got 'nan'"},
      {{"--max-fight-seconds", "inf"}, "--max-fight-seconds expects a number of seconds above 0, got 'inf'"},
  };
  // The expectations do not stop the loop, so the printed arguments tell which row failed.
  for (const ParseCase& c : cases) {
    const vendaloo::ParseResult result = vendaloo::ParseCommandLine(c.arguments);
    EXPECT_EQ(result.error, c.error) << testing::PrintToString(c.arguments);
  }
  // An empty error does not show that the values arrived, so two valid command lines are read back
  // field by field.
  const vendaloo::ParseResult valid =
      vendaloo::ParseCommandLine({"--headless", "--frames", "100", "--data-dir", "/tmp/x"});
  EXPECT_TRUE(valid.options.headless);
  EXPECT_EQ(valid.options.frames, 100);
  EXPECT_EQ(valid.options.dataDir, "/tmp/x");
  // The flag was not given here, so this is the default.
  EXPECT_EQ(valid.options.maxFightSeconds, 180);
  const vendaloo::ParseResult fights =
      vendaloo::ParseCommandLine({"--headless", "--autoplay", "3", "--seed", "7", "--max-fight-seconds", "30.5"});
  EXPECT_EQ(fights.options.autoplay, 3);
  EXPECT_EQ(fights.options.seed, 7u);
  // 30.5 has an exact float form, so plain equality holds.
  EXPECT_EQ(fights.options.maxFightSeconds, 30.5f);
  EXPECT_FALSE(fights.options.tuning);
  EXPECT_TRUE(vendaloo::ParseCommandLine({"--tuning"}).options.tuning);
}

// What one run of the binary left behind. The exit code starts at -1, which no test here expects.
struct Outcome {
  int exitCode = -1;
  std::string out, err;
};

// Runs the built binary in a scratch folder of its own, which holds the captured output and, under
// data(), the saved game. Several Start calls within one test share that folder, so a later run
// sees what an earlier one saved.
class BinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Test name and process id together keep tests that run at the same time out of each other's
    // folder.
    scratch_ = fs::temp_directory_path() /
               ("vendaloo-cli-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
    // Process ids come round again, so a folder left by a run that never reached TearDown may
    // still be here.
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
  }
  void TearDown() override { fs::remove_all(scratch_); }

  // The arguments enter the shell command as they stand, so a caller must quote any path it
  // passes. Both output streams go to files, overwritten by each run and read once the command has
  // ended.
  Outcome Start(const std::string& arguments) const {
    const fs::path out = scratch_ / "stdout", err = scratch_ / "stderr";
    const std::string command =
        std::string("'") + VENDALOO_BINARY + "' " + arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    Outcome run;
    // std::system returns a wait status, not an exit code. Only a normal exit carries a code; any
    // other ending becomes -1 and fails the comparison with an expected code.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Read(out);
    run.err = Read(err);
    return run;
  }
  static std::string Read(const fs::path& path) {
    // Binary mode keeps the bytes unchanged, which the comparison of a kept save relies on. A file
    // that cannot be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  fs::path data() const { return scratch_ / "data"; }
  fs::path scratch_;
};

TEST_F(BinaryTest, BadArgumentsFailWithAClearMessageAndTheUsage) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--bogus", "vendaloo: unknown option '--bogus'"},
      {"--headless --frames abc", "vendaloo: --frames expects a positive whole number, got 'abc'"},
      {"--headless --frames", "vendaloo: --frames needs a value (N)"},
      {"--headless --autoplay 2 --frames 5", "vendaloo: --autoplay plays by itself; leave out --input and --frames"},
  };
  for (const auto& [arguments, message] : cases) {
    const Outcome run = Start(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    // rfind with position 0 can match only at the very start, so this is a prefix test; the added
    // newline also makes sure that the message ends there.
    EXPECT_EQ(run.err.rfind(message + "\n", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("Usage: vendaloo [options]"), std::string::npos);
  }
  // Asked for, the usage goes to standard output with exit code 0; after a mistake it goes to
  // standard error with code 2.
  const Outcome help = Start("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos);
}

// The store that plants the save is a temporary inside its own statement, so it is gone before the
// binary opens the same database.
TEST_F(BinaryTest, HeadlessRunsKeepTheSavedGameInTheDataDirectory) {
  { platform::SqlitePrefsStore(data() / "prefs.sqlite").Set("saveKey", R"({"Currencies":{"money":5}})"); }
  // The second run starts from what the first one saved, so the coins have to survive a load and a
  // save by the game itself.
  for (int run = 0; run < 2; ++run) {
    const Outcome result = Start("--headless --frames 100 --data-dir '" + data().string() + "'");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find("[error]"), std::string::npos) << result.err;
  }
  // The level's set-up saves what the shop wears; the stored coins are kept.
  const auto saved = platform::SqlitePrefsStore(data() / "prefs.sqlite").Get("saveKey");
  ASSERT_TRUE(saved);
  const auto record = platform::json::Json::parse(*saved);
  EXPECT_EQ(record["Currencies"]["money"], 5) << *saved;
  EXPECT_EQ(record["Equipment"], platform::json::Json::array({"ball0", "body0"})) << *saved;
  // A store that could not be read is renamed with ".broken-"; finding no such name shows that
  // both runs could read the save.
  for (const auto& entry : fs::directory_iterator(data()))
    EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();
}

TEST_F(BinaryTest, ABrokenSaveIsKeptAsideAndTheGameStillStarts) {
  // The test writes the file itself, so the directory has to exist first.
  fs::create_directories(data());
  const std::string bytes = "definitely not a database, but somebody's saved game";
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the binary starts.
  std::ofstream(data() / "prefs.sqlite", std::ios::binary) << bytes;
  const Outcome result = Start("--headless --frames 10 --data-dir '" + data().string() + "'");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(
      result.err.find("[error] Preferences store " + (data() / "prefs.sqlite").string() + " is unreadable; kept it as"),
      std::string::npos)
      << result.err;
  int kept = 0;
  // Exactly one file may carry the new name, and it must hold the old bytes unchanged, so that the
  // player's data is not lost.
  for (const auto& entry : fs::directory_iterator(data()))
    if (entry.path().filename().string().find("prefs.sqlite.broken-") == 0) {
      ++kept;
      EXPECT_EQ(Read(entry.path()), bytes);
    }
  EXPECT_EQ(kept, 1);
}

}  // namespace

TEST_F(BinaryTest, TuningOffersThePanelAndQuittingPrintsWhatWasTuned) {
  { platform::SqlitePrefsStore(data() / "prefs.sqlite").Set("saveKey", R"({"completedLevelCount":1})"); }
  // The script lies in the source tree and is found from the assets directory: one level up, then
  // into tests/e2e.
  const std::string script =
      (fs::path(VENDALOO_ASSETS_DIR).parent_path() / "tests/e2e/TuningInkRowMoved.json").string();
  const Outcome tuned =
      Start("--headless --tuning --frames 40 --input '" + script + "' --data-dir '" + data().string() + "'");
  EXPECT_EQ(tuned.exitCode, 0) << tuned.err;
  // The newline belongs to the search: without it a value such as 2340 would match too.
  EXPECT_NE(tuned.out.find("Tuned InkBallsCountPlayer = 234\n"), std::string::npos) << tuned.out;
  // Without the flag the overlay has no button: the same presses tune nothing.
  const Outcome plain = Start("--headless --frames 40 --input '" + script + "' --data-dir '" + data().string() + "'");
  EXPECT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_EQ(plain.out.find("Tuned "), std::string::npos) << plain.out;
}
