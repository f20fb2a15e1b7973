// Content the fight cannot start without, broken in a copy of assets/: the binary stops before
// the game starts with one message naming the file and the field, exits 1 without crashing, and
// the stored player record is left as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/Json.h"
#include "support/Screenshot.h"

namespace {

namespace fs = std::filesystem;
using platform::json::Json;

// Reads raw bytes, so the same helper serves JSON, captured stderr and the SQLite store. A path
// that cannot be opened yields an empty string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The file is read and parsed in full before the truncating stream opens it; the other order would
// parse an empty file. The temporary stream closes at the end of its statement, so a binary
// started afterwards sees the whole text.
void Edit(const fs::path& file, const std::function<void(Json&)>& change) {
  Json json = Json::parse(ReadFile(file));
  change(json);
  std::ofstream(file, std::ios::trunc) << json.dump(2);
}

// One way to break a copied assets folder. `name` becomes the test's suffix, so it must be unique
// and made of characters gtest accepts; `message` is searched for as a substring of stderr.
struct BrokenContent {
  const char* name;
  std::function<void(const fs::path& assets)> breakIt;
  const char* message;
};

const BrokenContent kCases[] = {
    {"NoEnemy",
     [](const fs::path& assets) {
       // Having a "boss" key at all, whatever its value, keeps a file.
       for (const auto& entry : fs::directory_iterator(assets / "enemies"))
         if (!Json::parse(ReadFile(entry.path())).contains("boss")) fs::remove(entry.path());
     },
     "levels/Levels.json: assets/enemies holds no ordinary enemy"},
    {"NoEnemyCurves",
     [](const fs::path& assets) {
       // The key stays and only its list is emptied, so this exercises the length check, not a
       // missing field.
       Edit(assets / "config" / "Fight.json", [](Json& fight) { fight["enemieChangeSpeedCurve"] = Json::array(); });
     },
     "config/Fight.json: enemieChangeSpeedCurve: the enemies need at least one curve"},
    {"EnemyCurveOfOneKey",
     [](const fs::path& assets) {
       Edit(assets / "config" / "Fight.json", [](Json& fight) {
         fight["enemieChangeSpeedCurve"][1] = Json::array({Json::array({0, 0.5})});
       });
     },
     "config/Fight.json: enemieChangeSpeedCurve[1]: a curve needs at least two keys"},
    {"EnemyWithoutPilot",
     [](const fs::path& assets) { Edit(assets / "enemies" / "EnemyBolt.json", [](Json& e) { e.erase("character"); }); },
     "enemies/EnemyBolt.json: character"},
};

class FightContentE2ETest : public ::testing::TestWithParam<BrokenContent> {
 protected:
  // The game's binary headless on `assets` and `data`; its stderr in `error`.
  int Run(const fs::path& assets, std::string& error) const {
    const fs::path err = scratch_ / "stderr";
    const std::string command = std::string("'") + VENDALOO_BINARY + "' --headless --frames 30 --assets '" +
                                assets.string() + "' --data-dir '" + (scratch_ / "data").string() + "' >/dev/null 2>'" +
                                err.string() + "'";
    // This is a wait status, not an exit code: exit 1 arrives as 256 on Linux, hence the W macros
    // in the test. Only 0 can be compared directly.
    const int status = std::system(command.c_str());
    error = ReadFile(err);
    return status;
  }

  screenshots::ScratchFolder scratch_{"fight-content"};
};

// The first run shows that unbroken content exits 0 and creates the store; the second reuses that
// data folder with the broken copy.
TEST_P(FightContentE2ETest, StopsBeforeTheGameNamingFileAndFieldAndLeavesTheRecord) {
  std::string error;
  // A player who has played before: the record is on disk.
  ASSERT_EQ(Run(VENDALOO_ASSETS_DIR, error), 0) << error;
  const fs::path store = scratch_ / "data" / "prefs.sqlite";
  ASSERT_TRUE(fs::exists(store));
  const std::string before = ReadFile(store);

  const fs::path assets = scratch_ / "assets";
  fs::copy(VENDALOO_ASSETS_DIR, assets, fs::copy_options::recursive);
  GetParam().breakIt(assets);
  const int status = Run(assets, error);
  ASSERT_TRUE(WIFEXITED(status)) << "no clean exit: " << error;
  EXPECT_EQ(WEXITSTATUS(status), 1) << error;
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
  // Compared inside EXPECT_TRUE, so a failure does not print the binary database.
  EXPECT_TRUE(ReadFile(store) == before) << "the stored record changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, FightContentE2ETest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
