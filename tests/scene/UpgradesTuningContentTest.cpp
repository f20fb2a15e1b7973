// The tuning rows and the upgrades file: bad content is refused with one message naming the file,
// the entry and the reason; the shipped files read as designed.
#include <gtest/gtest.h>

#include <string>

#include "framework/states/RunStatics.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "scene/ContentChecker.h"
#include "scene/TuningContent.h"
#include "scene/UpgradesStage.h"
#include "upgrades/UpgradeObject.h"

namespace vendaloo {
namespace {

using platform::json::Json;

// Loads the shipped tuning and upgrades files, edits them as JSON and turns the outcome of a
// content check into one string. The good files must give an empty string and read with known
// values; each broken copy must give exactly one expected message. The edits address rows and
// buttons by index, so reordering the shipped files means adapting the cases here too.
Json ShippedFile(const char* file) { return Json::parse(*platform::Resources::ReadText(file)); }

// Returns an empty string for accepted content, so a test can compare with plain equality and a
// failure prints the whole problem text.
std::string Problem(const char* file, const Json& json, const ContentCheck& check) {
  const auto problem = CheckContentText(file, json.dump(), check);
  return problem ? problem->Text() : "";
}

// The reader itself serves as the check: it reports bad content while it reads, and the lists it
// returns are dropped here. The upgrades version below works in the same way.
std::string TuningProblem(const Json& json) {
  return Problem(kTuningFile, json, [](const ContentNode& root) { (void)ReadTuningLists(root); });
}
std::string UpgradesProblem(const Json& json) {
  return Problem(kUpgradesFile, json, [](const ContentNode& root) { (void)ReadUpgradesContent(root); });
}

TEST(UpgradesTuningContentTest, TheShippedFilesPassAndReadAsDesigned) {
  // Run statics outlive a single test, so they are put back before anything is loaded and values
  // left by an earlier test cannot affect this one.
  tovarn::ResetRunStatics();
  EXPECT_EQ(TuningProblem(ShippedFile(kTuningFile)), "");
  EXPECT_EQ(UpgradesProblem(ShippedFile(kUpgradesFile)), "");
  const TuningLists lists = LoadTuningLists();
  // ASSERT guards the access to index 2 on the next line; the same goes for the four definitions
  // further down.
  ASSERT_EQ(lists.floats.size(), 3u);
  EXPECT_EQ(lists.floats[2].Name, "Enemies 2+");
  // The shipped row uses the capitalised spelling. The error for an unknown member below lists
  // both spellings, so either one can be tuned.
  EXPECT_EQ(lists.ints[0].elementsList[0].VarName, "InkBallsCount");
  // The root node gets an empty path, so entries below it start directly with the field name.
  const UpgradesContent upgrades = ReadUpgradesContent(ContentNode(ShippedFile(kUpgradesFile), ""));
  EXPECT_EQ(upgrades.rewardedEveryLevels, 3);
  ASSERT_EQ(upgrades.definitions.size(), 4u);
  EXPECT_EQ(upgrades.definitions[3]->key, "dmg");
  EXPECT_EQ(upgrades.definitions[3]->priceAddPerLevel, 200);
  EXPECT_EQ(upgrades.definitions[0]->startPrice, 50);
  EXPECT_NE(upgrades.definitions[1]->icon, nullptr);
}

TEST(UpgradesTuningContentTest, EveryBrokenTuningFileIsOneErrorNamingFileEntryAndReason) {
  struct Case {
    const char* what;
    std::function<void(Json&)> edit;
    std::string message;
  };
  // The edits lean on the shipped sizes and values. The second float list has five rows, so
  // erasing row 4 leaves 4 where 5 are needed; erasing one of three lists leaves 2. In the range
  // case only min changes, to 6, against a shipped max of 5.
  const Case cases[] = {
      {"a missing list", [](Json& j) { j.erase("inGameIntParameters"); },
       "tuning/parameters.json: inGameIntParameters: missing"},
      {"a member no object has", [](Json& j) { j["inGameIntParameters"][0]["elementsList"][0]["VarName"] = "Inc"; },
       "tuning/parameters.json: inGameIntParameters[0].elementsList[0].VarName: no member \"Inc\" to tune; one of "
       "playerBallHP, inkBallsCount, botBallHP, smallBotBallHP, commonHorisontalSpeed, commonVerticalSpeed, "
       "PlayerBallHP, InkBallsCount, BotBallHP, SmallBotBallHP, CommonHorisontalSpeed, CommonVerticalSpeed"},
      {"min above max", [](Json& j) { j["inGameFloatParameters"][1]["elementsList"][2]["min"] = 6; },
       "tuning/parameters.json: inGameFloatParameters[1].elementsList[2].min: min 6 is above max 5"},
      {"a repeated float key",
       [](Json& j) { j["inGameFloatParameters"][0]["elementsList"][1]["Key"] = "spd"; },
       "tuning/parameters.json: inGameFloatParameters[0].elementsList[1].Key: the key \"spd\" is repeated"},
      {"a repeated remembered key",
       [](Json& j) {
         j["inGameFloatParameters"][2]["elementsList"][4]["VarName"] = "planeSpeedMultiplier";
       },
       "tuning/parameters.json: inGameFloatParameters[2].elementsList[4].VarName: \"planeSpeedMultiplier\" is tuned "
       "twice in tab \"Enemies 2+\""},
      {"too few rows to bind", [](Json& j) { j["inGameFloatParameters"][1]["elementsList"].erase(4); },
       "tuning/parameters.json: inGameFloatParameters[1].elementsList: needs 5 rows to bind, has 4"},
      {"too few lists", [](Json& j) { j["inGameFloatParameters"].erase(2); },
       "tuning/parameters.json: inGameFloatParameters: needs 3 lists to bind, has 2"},
      {"a range as text", [](Json& j) { j["inGameIntParameters"][0]["elementsList"][1]["MaxAddValue"] = "lots"; },
       "tuning/parameters.json: inGameIntParameters[0].elementsList[1].MaxAddValue: expected a number"},
  };
  for (const Case& c : cases) {
    // Every case starts from the shipped file again, so its message comes from this edit alone.
    Json json = ShippedFile(kTuningFile);
    c.edit(json);
    // The full message is compared, not just its start, so additional text or a different entry
    // path fails the case.
    EXPECT_EQ(TuningProblem(json), c.message) << c.what;
  }
}

// Covers the single settings, the buttons and the link between a button and its feedback. A rule
// that ties two lists together has to name one place, and the cases fix which.
TEST(UpgradesTuningContentTest, EveryBrokenUpgradesFileIsOneErrorNamingFileEntryAndReason) {
  struct Case {
    const char* what;
    std::function<void(Json&)> edit;
    std::string message;
  };
  // Erasing feedback entry 1 leaves the ink button without a partner, and the error points at the
  // button's key in upgrades, not at the feedback list. A repeated key is likewise reported at the
  // later button, index 1.
  const Case cases[] = {
      {"video every 0 levels", [](Json& j) { j["rewardedEveryLevels"] = 0; },
       "upgrades/upgrades.json: rewardedEveryLevels: must be 1 or more, is 0"},
      {"a button without definition field", [](Json& j) { j["upgrades"][2].erase("priceAddPerLevel"); },
       "upgrades/upgrades.json: upgrades[2].priceAddPerLevel: missing"},
      {"a button without feedback", [](Json& j) { j["feedback"].erase(1); },
       "upgrades/upgrades.json: upgrades[1].key: the upgrade \"ink\" has no feedback entry"},
      {"an unknown icon", [](Json& j) { j["upgrades"][0]["icon"] = "star"; },
       "upgrades/upgrades.json: upgrades[0].icon: no icon \"star\"; one of heart, drop, bullets, fist"},
      {"a price that pays the player", [](Json& j) { j["upgrades"][3]["priceAddPerLevel"] = -5; },
       "upgrades/upgrades.json: upgrades[3].priceAddPerLevel: must not be below 0"},
      {"a repeated key", [](Json& j) { j["upgrades"][1]["key"] = "ballHp"; },
       "upgrades/upgrades.json: upgrades[1].key: the key \"ballHp\" is repeated"},
      {"a missing start price", [](Json& j) { j.erase("startPrice"); },
       "upgrades/upgrades.json: startPrice: missing"},
  };
  // Reading the file anew in each round also restores the entries that an earlier edit erased.
  for (const Case& c : cases) {
    Json json = ShippedFile(kUpgradesFile);
    c.edit(json);
    EXPECT_EQ(UpgradesProblem(json), c.message) << c.what;
  }
}

}  // namespace
}  // namespace vendaloo
