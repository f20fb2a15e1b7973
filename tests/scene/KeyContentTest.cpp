// The key's content: its template and spawn point must be given, the reach above 0, the layer
// one of the game's.
#include <gtest/gtest.h>

#include "scene/ContentChecker.h"
#include "scene/KeySettings.h"

namespace {

// Feeds small settings texts for the key to CheckContentText with CheckKeyContent and compares the
// problem that comes back with the field that was spoiled. Each case breaks one field and leaves
// the other three good, so the named entry has to be that field. The last text is good throughout
// and must give no problem.
TEST(KeyContentTest, NamesTheBrokenField) {
  struct Case {
    const char* text;
    const char* entry;
    const char* message;
  };
  // A spawn point of two numbers stands in cases that expect an error on another field, so [4, 0]
  // has to be accepted, while [4] is refused.
  const Case cases[] = {
      {R"({"pointToSpawn": [4, 0, 0], "_checkBallRadius": 1, "_playerBallLayer": "PlayerBall"})", "_keyPrefab",
       "missing"},
      {R"({"_keyPrefab": "Chest", "pointToSpawn": [4, 0], "_checkBallRadius": 1, "_playerBallLayer": "PlayerBall"})",
       "_keyPrefab", "no key template is called \"Chest\""},
      {R"({"_keyPrefab": "Key", "_checkBallRadius": 1, "_playerBallLayer": "PlayerBall"})", "pointToSpawn", "missing"},
      {R"({"_keyPrefab": "Key", "pointToSpawn": [4], "_checkBallRadius": 1, "_playerBallLayer": "PlayerBall"})",
       "pointToSpawn", "expected [x, y] or [x, y, z]"},
      {R"({"_keyPrefab": "Key", "pointToSpawn": [4, 0], "_checkBallRadius": 0, "_playerBallLayer": "PlayerBall"})",
       "_checkBallRadius", "must be above 0"},
      {R"({"_keyPrefab": "Key", "pointToSpawn": [4, 0], "_checkBallRadius": 1, "_playerBallLayer": "Balls"})",
       "_playerBallLayer", "no layer is called \"Balls\""},
  };
  for (const Case& c : cases) {
    const auto problem = vendaloo::CheckContentText(vendaloo::kKeySettingsFile, c.text, vendaloo::CheckKeyContent);
    ASSERT_TRUE(problem.has_value()) << c.text;
    EXPECT_EQ(problem->entry, c.entry) << c.text;
    // Searching with rfind from position 0 can only match at the start, so a case gives just the
    // opening of the message.
    EXPECT_EQ(problem->message.rfind(c.message, 0), 0u) << problem->message;
  }
  EXPECT_FALSE(vendaloo::CheckContentText(
      vendaloo::kKeySettingsFile,
      R"({"_keyPrefab": "Key", "pointToSpawn": [4, 0, 0], "_checkBallRadius": 1, "_playerBallLayer": "PlayerBall"})",
      vendaloo::CheckKeyContent));
}

}  // namespace
