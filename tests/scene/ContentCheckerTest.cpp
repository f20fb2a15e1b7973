// The start-up content check: broken JSON by line and column, wrong fields by path, and the
// shipped content passing.
#include <gtest/gtest.h>

#include "framework/records/GameConfig.h"
#include "scene/BluePrintTemplates.h"
#include "scene/ContentChecker.h"
#include "scene/DetailTemplates.h"
#include "scene/GameScene.h"

namespace {

using vendaloo::CheckContentText;
using vendaloo::ContentNode;

// Hands small JSON texts and a check function to CheckContentText and compares the problem that
// comes back: the file, the path of the entry and the start of the message. The check functions
// return nothing, so what they find reaches the tests through that problem alone. Text that does
// not parse is reported by position, before a path can matter. The tables go from plain field
// types to blueprints, details and weapon sets, and the last test runs the real content through
// the same kind of check.
void CheckGameConfig(const ContentNode& root) {
  tovarn::GameConfig config;
  vendaloo::CheckRecordTypes(root, config);
}

// Reading is the check: the values are thrown away, and it is the accessors that object to an
// absent key or a wrong type. The nodes know their own place, so a 7 as the second item of the
// second set is reported at sets[1].items[1].
void CheckNamedSets(const ContentNode& root) {
  for (const ContentNode& set : root.At("sets").Items()) {
    set.At("name").String();
    for (const ContentNode& item : set.At("items").Items()) item.String();
  }
}

// One bad text and the problem expected from it. `text` is a plain pointer, so a text put together
// at run time needs a string that outlives the table. `message` is compared as a beginning, which
// leaves room for detail after it.
struct Case {
  const char* title;
  vendaloo::ContentCheck check;
  const char* text;
  const char* entry;
  const char* message;
};

TEST(ContentCheckerTest, NamesTheFileTheEntryAndWhatIsWrong) {
  const Case cases[] = {
      {"a missing comma", CheckGameConfig, "{\n  \"properties\": {\n    \"inkBallsCount\": 150\n    \"botBallHP\": 3\n",
       "", "not valid JSON at line 4, column 15"},
      {"an unclosed object", CheckGameConfig, "{\"properties\": {}", "", "not valid JSON at line 1, column 18"},
      {"text for a number", CheckGameConfig, R"({"properties": {"inkBallsCount": "150"}})", "properties.inkBallsCount",
       "expected a whole number"},
      {"a fraction for a whole number", CheckGameConfig, R"({"properties": {"botBallHP": 2.5}})",
       "properties.botBallHP", "expected a whole number"},
      {"true for a speed", CheckGameConfig, R"({"properties": {"commonVerticalSpeed": true}})",
       "properties.commonVerticalSpeed", "expected a number"},
      {"a list for a record", CheckGameConfig, R"({"properties": [1, 2]})", "properties", "expected an object"},
      {"an absent list", CheckNamedSets, R"({"set": []})", "sets", "missing"},
      {"a number in a list of names", CheckNamedSets, R"({"sets": [{"name": "a", "items": []},
        {"name": "b", "items": ["Gun", 7]}]})",
       "sets[1].items[1]", "expected a string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const auto problem = CheckContentText("config/Some.json", c.text, c.check);
    // Stops the test here, because the checks below look inside the optional.
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->file, "config/Some.json");
    EXPECT_EQ(problem->entry, c.entry);
    // A search backwards from position 0 can match at position 0 alone, so the result is 0 exactly
    // when the message begins with the expected text.
    EXPECT_EQ(problem->message.rfind(c.message, 0), 0u) << problem->message;
  }
}

TEST(ContentCheckerTest, TheMessageReadsFileEntryReason) {
  // The set also lacks its items, but the name is read first and is the problem reported.
  const auto problem = CheckContentText("details/Sets.json", R"({"sets": [{"name": 3}]})", CheckNamedSets);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->Text(), "details/Sets.json: sets[0].name: expected a string");
}

// For a record an absent field is no problem, even when the whole object is empty. That differs
// from the lists read by CheckNamedSets, where an absent key is reported as missing.
TEST(ContentCheckerTest, SoundContentPassesAndAbsentFieldsAreFine) {
  EXPECT_FALSE(CheckContentText("c.json", R"({"properties": {"inkBallsCount": 90}, "restartBallAttackTime": 1})",
                                CheckGameConfig));
  EXPECT_FALSE(CheckContentText("c.json", "{}", CheckGameConfig));
}

// The path has to lead through nested lists down to the faulty field. In the last case the seat
// has no position and is passed over, so the entry named is the foot at parts[1].
TEST(ContentCheckerTest, BlueprintsNeedKnownPartKindsMeshesAndVectors) {
  const Case cases[] = {
      {"no parts", vendaloo::CheckBluePrintContent, R"({"parts": []})", "parts", "a blueprint needs at least one part"},
      {"an unknown kind", vendaloo::CheckBluePrintContent, R"({"parts": [{"kind": "wing"}]})", "parts[0].kind",
       "unknown part kind \"wing\""},
      {"an unknown mesh", vendaloo::CheckBluePrintContent,
       R"({"parts": [{"kind": "rotor", "blades": [{"mesh": "Cone"}]}]})", "parts[0].blades[0].mesh",
       "unknown mesh \"Cone\""},
      {"a position of one number", vendaloo::CheckBluePrintContent,
       R"({"parts": [{"kind": "seat"}, {"kind": "foot", "position": [1]}]})", "parts[1].position",
       "expected [x, y] or [x, y, z]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const auto problem = CheckContentText("blueprints/War.json", c.text, c.check);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->entry, c.entry);
    EXPECT_EQ(problem->message.rfind(c.message, 0), 0u) << problem->message;
  }
}

// The known details for the set checks: a gun with its muzzle and a chainsaw with its blade. It
// must itself be sound content, which the details test confirms at its end; otherwise a set could
// fail for the wrong reason.
constexpr const char* kTwoDetails = R"({"details": [
  {"template": "Gun", "name": "Gun", "kind": "gun", "length": 0.8, "muzzles": [[0.8, 0]], "shapes": []},
  {"template": "Saw", "name": "Saw", "kind": "chainsaw", "length": 0.9,
   "blade": {"position": [0.6, 0], "size": [0.6, 0.2, 0.2]}, "shapes": []}]})";

// Gives the two-argument set check the one-argument form the tables need, with the details above
// as the known ones.
void CheckSets(const ContentNode& root) {
  vendaloo::CheckDetailSetsContent(root, platform::json::Json::parse(kTwoDetails));
}

// Fills in the Default boss's items and leaves the other three themes present but empty, so a case
// fails for those items and not for an absent theme. The result is a fragment: the caller supplies
// the opening brace with the levels and the closing one.
std::string Bosses(const std::string& defaultItems) {
  return R"("bosses": [{"theme": "Default", "items": )" + defaultItems +
         R"(}, {"theme": "Pirate", "items": []}, {"theme": "War", "items": []}, {"theme": "Ufo", "items": []}])";
}

// The texts are named strings because the table keeps plain pointers into them; a temporary would
// be gone before the loop reads it.
TEST(ContentCheckerTest, DetailsAndSetsNameKnownKindsAndFitTheEnemy) {
  const std::string goodLevel = R"({"levels": [{"player": ["Gun"], "bot": ["Saw"]}], )";
  const std::string emptyPlayer = R"({"levels": [{"player": [], "bot": []}], )" + Bosses("[]") + "}";
  const std::string unknownInSet = R"({"levels": [{"player": ["Gun", "Laser"], "bot": []}], )" + Bosses("[]") + "}";
  const std::string threeGuns = goodLevel + Bosses(R"(["Gun", "Gun", "Gun"])") + "}";
  // With no Ufo entry to point at, the problem is placed on the list itself.
  const std::string noUfo =
      goodLevel + R"("bosses": [{"theme": "Default", "items": []}, {"theme": "Pirate", "items": []},
      {"theme": "War", "items": []}]})";
  // This text also lacks all four real themes, yet the unknown name is what gets reported, so
  // names are checked before completeness.
  const std::string unknownTheme = goodLevel + R"("bosses": [{"theme": "Space", "items": []}]})";
  const Case cases[] = {
      {"an unknown kind", vendaloo::CheckDetailsContent,
       R"({"details": [{"template": "X", "name": "X", "kind": "hammer", "length": 1, "shapes": []}]})",
       "details[0].kind", "unknown kind \"hammer\""},
      {"too long", vendaloo::CheckDetailsContent,
       R"({"details": [{"template": "X", "name": "X", "kind": "gun", "length": 1.5, "muzzles": [[1, 0]], "shapes": []}]})",
       "details[0].length", "a detail is 0.6 to 1.2 units long"},
      {"a blade without its blade", vendaloo::CheckDetailsContent,
       R"({"details": [{"template": "X", "name": "X", "kind": "teeth", "length": 1, "shapes": []}]})",
       "details[0].blade", "missing"},
      {"an empty player set", CheckSets, emptyPlayer.c_str(), "levels[0].player", "the player's set is empty"},
      {"an unknown detail in a set", CheckSets, unknownInSet.c_str(), "levels[0].player[1]",
       "unknown detail \"Laser\""},
      {"three guns for the boss", CheckSets, threeGuns.c_str(), "bosses[0].items", "an enemy takes at most 2 guns"},
      {"a theme without a boss set", CheckSets, noUfo.c_str(), "bosses", "no boss set for the theme Ufo"},
      {"an unknown theme", CheckSets, unknownTheme.c_str(), "bosses[0].theme", "unknown theme \"Space\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const auto problem = CheckContentText("details/Some.json", c.text, c.check);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->entry, c.entry);
    EXPECT_EQ(problem->message.rfind(c.message, 0), 0u) << problem->message;
  }
  EXPECT_FALSE(CheckContentText("details/Details.json", kTwoDetails, vendaloo::CheckDetailsContent));
}

TEST(ContentCheckerTest, EveryShippedContentFilePasses) {
  vendaloo::RegisterGameScene();
  const auto problem = vendaloo::CheckContent();
  // The text after << is evaluated on failure alone, so the empty optional of a passing run is not
  // read.
  EXPECT_FALSE(problem.has_value()) << problem->Text();
}

}  // namespace
