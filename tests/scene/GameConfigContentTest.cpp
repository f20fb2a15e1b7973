// The configuration's own rules beyond field types.
#include <gtest/gtest.h>

#include "scene/ContentChecker.h"
#include "scene/GameConfigAsset.h"

namespace {

// Feeds configurations with one ball health at zero or below to the configuration check and
// expects the problem to name that field. The field types are all correct here, so it is the value
// that gets refused.
TEST(GameConfigContentTest, EveryBallHealthMustBeAboveZero) {
  struct Case {
    const char* text;
    const char* entry;
  };
  // Healthy values beside the bad one, such as 100 next to -3, must not draw the report.
  for (const Case& c :
       {Case{R"({"properties": {"playerBallHP": 0}})", "properties.playerBallHP"},
        Case{R"({"properties": {"playerBallHP": 100, "botBallHP": -3}})", "properties.botBallHP"},
        Case{R"({"properties": {"smallBotBallHP": 0, "botBallHP": 80}})", "properties.smallBotBallHP"}}) {
    const auto problem = vendaloo::CheckContentText("config/GameConfig.json", c.text, vendaloo::CheckGameConfigContent);
    ASSERT_TRUE(problem.has_value()) << c.text;
    EXPECT_EQ(problem->entry, c.entry);
    EXPECT_EQ(problem->message.rfind("a ball's health must be above 0", 0), 0u) << problem->message;
  }
  // A health of 1 is enough to pass.
  EXPECT_FALSE(vendaloo::CheckContentText(
      "config/GameConfig.json", R"({"properties": {"playerBallHP": 1, "botBallHP": 80, "smallBotBallHP": 50}})",
      vendaloo::CheckGameConfigContent));
}

}  // namespace
