// A broken content file stops the binary before the game starts: one message naming the file,
// a non-zero exit, nothing saved.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened, so a message searched for in it counts as
// not found.
std::string ReadContentFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Covers a file that does not parse. The third line written is four spaces, a brace in column 5
// and a stray comma in column 6, which is the position the message has to report.
TEST(ContentCheckE2ETest, BrokenFileStopsTheHeadlessRunWithItsLineAndNothingSaved) {
  const fs::path scratch = fs::temp_directory_path() / ("vendaloo-content-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  // The run gets a full copy of the assets, so the one file overwritten next is the only
  // difference and the source assets stay untouched.
  fs::copy(VENDALOO_ASSETS_DIR, scratch / "assets", fs::copy_options::recursive);
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the binary reads it.
  std::ofstream(scratch / "assets" / "blueprints" / "Ufo.json", std::ios::trunc) << "{\n  \"parts\": [\n    {,\n";
  const fs::path err = scratch / "stderr";
  const std::string command = std::string("'") + VENDALOO_BINARY + "' --headless --frames 20 --assets '" +
                              (scratch / "assets").string() + "' --data-dir '" + (scratch / "data").string() +
                              "' >/dev/null 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  // Exactly 1, so that another failing exit code does not pass for the refusal.
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(ReadContentFile(err).find("blueprints/Ufo.json: not valid JSON at line 3, column 6"), std::string::npos)
      << ReadContentFile(err);
  // The test never creates the data directory, so a database there could only come from the run.
  EXPECT_FALSE(fs::exists(scratch / "data" / "prefs.sqlite"));
  fs::remove_all(scratch);
}

// Covers a file that is valid JSON but holds a value out of range: 0 where the minimum is 1. The
// parser accepts it, so the check of the values has to stop the run.
TEST(ContentCheckE2ETest, ABrokenUpgradesFileStopsTheRunBeforeAnyLevelAndSavesNothing) {
  const fs::path scratch = fs::temp_directory_path() / ("vendaloo-content-upgrades-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  fs::copy(VENDALOO_ASSETS_DIR, scratch / "assets", fs::copy_options::recursive);
  std::ofstream(scratch / "assets" / "upgrades" / "upgrades.json", std::ios::trunc)
      << R"({"rewardedEveryLevels": 0, "startPrice": 50, "upgrades": [], "feedback": []})";
  // Standard output is kept as well, because the absence of any state line in it shows that the
  // game never started.
  const fs::path out = scratch / "stdout", err = scratch / "stderr";
  const std::string command = std::string("'") + VENDALOO_BINARY + "' --headless --frames 20 --assets '" +
                              (scratch / "assets").string() + "' --data-dir '" + (scratch / "data").string() + "' >'" +
                              out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(ReadContentFile(err).find("upgrades/upgrades.json: rewardedEveryLevels: must be 1 or more, is 0"),
            std::string::npos)
      << ReadContentFile(err);
  EXPECT_EQ(ReadContentFile(out).find("Current state"), std::string::npos) << "no game ran";
  EXPECT_FALSE(fs::exists(scratch / "data" / "prefs.sqlite"));
  fs::remove_all(scratch);
}

}  // namespace
