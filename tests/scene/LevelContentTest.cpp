// The loop's settings and the rules across the level files, on a small assets folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "scene/ContentChecker.h"
#include "scene/ContentFields.h"
#include "scene/LevelContent.h"

namespace vendaloo {
namespace {

namespace fs = std::filesystem;

// Builds a small assets folder in the temp directory, points the platform's resources at it and
// runs CheckLevelContent on level settings passed as text. The fixture starts from files that
// satisfy every rule; a test then spoils either the settings text or one of the files and looks at
// the problem or the warnings that follow. This string is a printf format for Theme(): it must
// keep exactly one %s, and a literal percent sign would have to be doubled.
constexpr const char* kTheme = R"({"themeType": "%s", "sky": {"top": "#000000", "horizon": "#000000",
  "bottom": "#000000"}, "fog": {"color": "#000000", "density": 0.02}, "ground": {"color": "#000000"}})";

// Every test gets a fresh fixture, so files one test removes or rewrites are back in their good
// state for the next. The constructor and destructor have to stay a pair, since the assets
// directory they switch is shared by the whole process.
class LevelContentTest : public ::testing::Test {
 protected:
  LevelContentTest() {
    platform::Log::SetQuiet(true);
    fs::create_directories(folder / "themes");
    fs::create_directories(folder / "enemies");
    fs::create_directories(folder / "levels");
    // Both themes of kGood need a config here and a boss below; plain.json names no boss, which
    // makes it the ordinary enemy the rules ask for.
    Write("themes/a.json", Theme("Default"));
    Write("themes/b.json", Theme("Pirate"));
    Write("enemies/boss1.json", R"({"boss": "Default"})");
    Write("enemies/boss2.json", R"({"boss": "Pirate"})");
    Write("enemies/plain.json", R"({"name": "Plain"})");
    Write("levels/Names.txt", "Ada,Bo");
    fs::create_directories(folder / "details");
    // The weapon sets in Sets.json refer to these templates by name, and the kind decides whether
    // a point on an enemy is needed for a gun or for blades.
    Write("details/Details.json", R"({"details": [{"template": "Gun", "kind": "gun"},
                                                  {"template": "Saw", "kind": "chainsaw"}]})");
    // The richest bot set holds two guns and one saw, and the Pirate boss set two saws. The point
    // counts in the doubtful content test are chosen against these numbers.
    Write("details/Sets.json", R"({"levels": [{"bot": ["Gun"]}, {"bot": ["Gun", "Gun", "Saw"]}],
                                   "bosses": [{"theme": "Pirate", "items": ["Saw", "Saw"]}]})");
    previous = platform::Resources::AssetsDirectory();
    platform::Resources::SetAssetsDirectory(folder);
  }
  ~LevelContentTest() override {
    // The old directory goes back before the folder is deleted, so the resources never point at a
    // folder that is gone and later tests read the shipped assets again.
    platform::Resources::SetAssetsDirectory(previous);
    fs::remove_all(folder);
  }
  static std::string Theme(const char* name) {
    char text[512];
    std::snprintf(text, sizeof text, kTheme, name);
    return text;
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a check
  // reads it. An existing file is replaced; the subfolder must already exist, because a stream
  // does not create one.
  void Write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }
  // The settings go in as text, so levels/Levels.json need not exist in the folder; the files the
  // settings lead to are read from disk. An empty result means the content passed, possibly with
  // warnings.
  std::optional<ContentProblem> Check(const std::string& levels) {
    return CheckContentText(kLevelsFile, levels, [](const ContentNode& root) {
      ContentWarnings warnings(kLevelsFile);
      CheckLevelContent(root);
    });
  }

  // The process id keeps test programs running at the same time out of each other's folder. Tests
  // of one process share the path, which is why the destructor has to empty it.
  const fs::path folder = fs::temp_directory_path() / ("vendaloo-levels-" + std::to_string(::getpid()));
  fs::path previous;
};

// Five levels match the five cells of the progress panel, so this text draws no warning about
// loopCount.
constexpr const char* kGood =
    R"({"loopCount": 5, "themeOrder": ["Default", "Pirate"], "namesFile": "levels/Names.txt"})";

// The streamed text is evaluated only when the expectation fails, so the result is dereferenced
// only if there is a problem.
TEST_F(LevelContentTest, SoundSettingsPass) { EXPECT_FALSE(Check(kGood)) << Check(kGood)->Text(); }

TEST_F(LevelContentTest, ALoopThatCannotStartIsOneErrorNamingTheEntry) {
  struct Case {
    const char* what;
    std::string levels;
    std::string expected;
  };
  const Case cases[] = {
      {"no levels in a loop", R"({"loopCount": 0, "themeOrder": ["Default"], "namesFile": "levels/Names.txt"})",
       "levels/Levels.json: loopCount: a loop needs at least 1 level"},
      {"a fraction of a level", R"({"loopCount": 2.5, "themeOrder": ["Default"], "namesFile": "levels/Names.txt"})",
       "levels/Levels.json: loopCount: expected a whole number"},
      {"no themes", R"({"loopCount": 5, "themeOrder": [], "namesFile": "levels/Names.txt"})",
       "levels/Levels.json: themeOrder: needs at least one theme"},
      {"an unknown theme", R"({"loopCount": 5, "themeOrder": ["Jungle"], "namesFile": "levels/Names.txt"})",
       "levels/Levels.json: themeOrder[0]: unknown theme \"Jungle\""},
      {"a theme without config",
       R"({"loopCount": 5, "themeOrder": ["Default", "War"], "namesFile": "levels/Names.txt"})",
       "levels/Levels.json: themeOrder[1]: no file in assets/themes is a config for theme War"},
      {"no names file", R"({"loopCount": 5, "themeOrder": ["Default"], "namesFile": "levels/None.txt"})",
       "levels/Levels.json: namesFile: the names file levels/None.txt cannot be read"},
      {"no loop count", R"({"themeOrder": ["Default"], "namesFile": "levels/Names.txt"})",
       "levels/Levels.json: loopCount: missing"},
  };
  for (const Case& c : cases) {
    const auto problem = Check(c.levels);
    ASSERT_TRUE(problem) << c.what;
    EXPECT_EQ(problem->Text().rfind(c.expected, 0), 0u) << c.what << ": " << problem->Text();
  }
}

TEST_F(LevelContentTest, EveryThemeOfTheLoopNeedsABossAndThereMustBeOrdinaryEnemies) {
  // Default keeps its boss, so the error must point at index 1 of themeOrder, the Pirate entry.
  fs::remove(folder / "enemies/boss2.json");
  auto problem = Check(kGood);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->Text(),
            "levels/Levels.json: themeOrder[1]: no file in assets/enemies is the boss of theme Pirate");
  // The boss has to return before the ordinary enemy goes, or the missing boss would still be a
  // problem of its own.
  Write("enemies/boss2.json", R"({"boss": "Pirate"})");
  fs::remove(folder / "enemies/plain.json");
  problem = Check(kGood);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->Text(), "levels/Levels.json: assets/enemies holds no ordinary enemy");
  // A lone comma separates two empty names, so the file can be read and still holds no name. The
  // enemy written next is an empty object, which is enough to count as ordinary.
  Write("levels/Names.txt", ",");
  Write("enemies/plain.json", "{}");
  problem = Check(kGood);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->Text(), "levels/Levels.json: namesFile: the names file levels/Names.txt holds no name");
}

TEST_F(LevelContentTest, DoubtfulContentWarnsAndStillPasses) {
  // Splitting at the commas gives Ada, an empty name, Bo and another empty name, hence the 2 in
  // the expected warning.
  Write("levels/Names.txt", "Ada,,Bo,");
  Write("themes/c.json", Theme("Pirate"));
  Write("enemies/plain.json", R"({"gunPoints": [[0, 0], [0, 1]], "chainsawPoints": [[1, 0]]})");
  Write("enemies/boss2.json", R"({"boss": "Pirate", "chainsawPoints": [[1, 0]]})");
  // Capturing starts after the files are written and before the check, so the warnings found below
  // come from this one call.
  platform::LogCapture log;
  EXPECT_FALSE(Check(R"({"loopCount": 4, "themeOrder": ["Default", "Pirate"], "namesFile": "levels/Names.txt",
                         "loops": 2})"));
  const auto warned = [&](const std::string& text) {
    return log.Contains("levels/Levels.json: " + text, platform::LogLevel::Warning);
  };
  EXPECT_TRUE(warned("loops: unknown key, ignored"));
  EXPECT_TRUE(warned("loopCount: the progress panel shows 5 cells, not one for each of 4"));
  EXPECT_TRUE(warned("namesFile: levels/Names.txt holds 2 empty name(s)"));
  EXPECT_TRUE(warned("themes/c.json is a second config for theme Pirate; the first by file name wins"));
  // Two gun points are enough for the two guns of the richest bot set, so no warning is due. The
  // Pirate boss has one chainsaw point for two blades and is warned about.
  EXPECT_FALSE(warned("enemies/plain.json has 2 gun points; a weapon set gives it 2 guns"));
  EXPECT_TRUE(warned("enemies/boss2.json has 1 chainsaw points; a weapon set gives it 2 blades"));
  EXPECT_FALSE(warned("enemies/boss1.json has 0 chainsaw points; a weapon set gives it 2 blades")) << "another theme";
}

}  // namespace
}  // namespace vendaloo
