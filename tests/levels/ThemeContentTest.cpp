// Broken theme files are refused with the file, the field and the reason; doubtful ones warn.
#include <gtest/gtest.h>

#include <string>

#include "LevelsFixture.h"
#include "levels/ThemeConfig.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "scene/ContentChecker.h"
#include "scene/ContentFields.h"
#include "scene/ThemeTemplates.h"

namespace vendaloo {
namespace {

constexpr const char* kGood = R"({
  "themeType": "War",
  "sky": {"top": "#101010", "horizon": "#202020", "bottom": "#303030"},
  "fog": {"color": "#404040", "density": 0.02},
  "ground": {"color": "#505050"},
  "props": [{"mesh": "Cube", "position": [0, 0, 5]}]
})";

// Returns the good text with the first match of one piece replaced. If the piece is not there, the
// check names it and replace then throws out_of_range, so a case cannot silently run on the
// unchanged text.
std::string With(const std::string& from, const std::string& to) {
  std::string text = kGood;
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

class ThemeContentTest : public ::testing::Test {
 protected:
  // Registered configs live in a static store, so it is emptied before and after each test;
  // otherwise a theme from another test would count as a first config.
  ThemeContentTest() {
    platform::Log::SetQuiet(true);
    platform::Resources::Clear();
  }
  ~ThemeContentTest() override { platform::Resources::Clear(); }
  platform::Engine engine;
};

TEST_F(ThemeContentTest, ABrokenFileIsOneErrorNamingFileFieldAndReason) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Two rules limit the density from above: 0.03 is over the fixed maximum, while 0.025 is under
  // it but still fogs the paper too much. Each row expects the message of the rule that it breaks.
  const Case cases[] = {
      {With("\"War\",", "\"War\""), "t.json: not valid JSON at line 3, column 7"},
      {With("\"themeType\": \"War\",", ""), "t.json: themeType: missing"},
      {With("\"War\"", "\"Jungle\""), "t.json: themeType: unknown theme \"Jungle\""},
      {With("\"War\"", "2"), "t.json: themeType: expected a string"},
      {With("\"#404040\"", "\"grey\""), "t.json: fog.color: expected a colour"},
      {With("0.02", "\"thick\""), "t.json: fog.density: expected a number"},
      {With("0.02", "0.03"), "t.json: fog.density: must be above 0 and at most"},
      {With("0.02", "0"), "t.json: fog.density: must be above 0"},
      {With("0.02", "0.025"), "t.json: fog.density: fogs the graph paper too much"},
      {With("\"bottom\": \"#303030\"", "\"bottom\": 3"), "t.json: sky.bottom: expected a string"},
      {With("[0, 0, 5]", "[0, 0, -1]"), "t.json: props[0]: a prop must stand behind the fight plane"},
      {With("\"Cube\"", "\"Teapot\""), "t.json: props[0].mesh: unknown mesh \"Teapot\""},
      {With("[0, 0, 5]", "[0]"), "t.json: props[0].position: expected [x, y] or [x, y, z]"},
  };
  for (const Case& c : cases) {
    const auto problem = CheckContentText("t.json", c.text, CheckThemeContent);
    ASSERT_TRUE(problem) << "accepted: " << c.expected;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The message may go on after the expected part, for example with the limit's number.
    EXPECT_EQ(problem->Text().rfind(c.expected, 0), 0u) << problem->Text();
  }
  EXPECT_FALSE(CheckContentText("t.json", kGood, CheckThemeContent)) << "the good file passes";
}

TEST_F(ThemeContentTest, UnknownKeysAndASecondConfigOfAThemeWarnAndTheFirstWins) {
  platform::LogCapture log;
  const platform::json::Json good = platform::json::Json::parse(kGood);
  // Adds a key that no theme field uses. It only brings a warning, and the theme can still be
  // registered further down.
  const platform::json::Json typo = platform::json::Json::parse(With("\"props\"", "\"skyy\": 1, \"props\""));
  {
    // Gives the file name for warnings raised while it is in scope; the check itself receives only
    // the JSON node.
    ContentWarnings warnings("b.json");
    CheckThemeContent(ContentNode(typo, ""));
  }
  EXPECT_TRUE(testing::LoggedWarning(log, "b.json: skyy: unknown key"));
  // The order of these two calls matters: the second config of a theme gets the warning. Both stay
  // registered, hence the size of 2, and the config's name is the file name without its extension.
  RegisterTheme("a.json", ContentNode(good, ""));
  RegisterTheme("b.json", ContentNode(typo, ""));
  EXPECT_TRUE(testing::LoggedWarning(log, "b.json: a second config for theme War; a comes first"));
  const auto themes = platform::Resources::LoadAll<ThemeConfig>(kThemesFolder);
  ASSERT_EQ(themes.size(), 2u);
  EXPECT_EQ(themes.front()->name, "a") << "the loader takes the first of a theme";
}

}  // namespace
}  // namespace vendaloo
