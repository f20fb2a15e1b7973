// The missions file and the multiplier dial: bad content is refused naming the file and field.
#include <gtest/gtest.h>

#include <string>

#include "framework/states/RunStatics.h"
#include "model/ShopItemDB.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "scene/DailyMissionsContent.h"
#include "scene/MultiplierDialContent.h"

namespace vendaloo {
namespace {

// Runs faulty variants of the missions file and the multiplier dial through their checks, then
// reads the shipped files for real. ExpectProblems first requires a good text to pass, then
// expects each variant to be refused with the right file, entry and message. The variants are
// mostly the good text with one thing changed, which ties the refusal to that change. The last
// test goes through the asset functions instead and compares the numbers they hand out.
struct Case {
  const char* what;
  std::string text;
  const char* entry;
  const char* message;  // the start of it
};

// The log is quiet while the refusals are provoked. The good text is checked a second time inside
// the failure message, which happens only if it was refused.
void ExpectProblems(const char* file, const ContentCheck& check, const std::string& good,
                    std::initializer_list<Case> cases) {
  platform::Log::SetQuiet(true);
  EXPECT_FALSE(CheckContentText(file, good, check)) << CheckContentText(file, good, check)->Text();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto problem = CheckContentText(file, c.text, check);
    // Leaves this helper, not the calling test, before the empty optional would be read.
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->file, file);
    EXPECT_EQ(problem->entry, c.entry);
    EXPECT_EQ(problem->message.rfind(c.message, 0), 0u) << problem->message;
  }
  platform::Log::SetQuiet(false);
}

// `more` is pasted directly after the catalogue key, so it has to begin with its own comma, as in
// `, "maxMissionsCount": 4`.
std::string Missions(const std::string& list, const std::string& more = "") {
  return R"({"missions": [)" + list + R"(], "shopBallSkinsDb": "ballsE")" + more + "}";
}

// Three distinct types, exactly as many as the pool needs by default. They take places 0 to 2, so
// a row appended to them is reported as missions[3].
const std::string kThree = R"({"type": "CompleteLevels", "title": "Win 3 levels", "missionNeededCount": 3},
                               {"type": "BossWin", "title": "Beat a boss", "missionNeededCount": 1},
                               {"type": "GetBallSkin", "title": "Get a ball", "missionNeededCount": -1})";

// The pool is measured in distinct types, not rows: two BossWin rows and one SpendInk make 2.
// Raising maxMissionsCount to 4 raises the need with it, so the three good rows no longer suffice.
// A needed count may be -1 or positive, and both 0 and -2 fall outside that.
TEST(DailyContentTest, AMissionPoolTheSetCannotBeDrawnFromIsRefused) {
  ExpectProblems(
      kDailyMissionsFile, CheckDailyMissions, Missions(kThree),
      {
          {"two types", Missions(R"({"type": "BossWin", "title": "a", "missionNeededCount": 1},
                                   {"type": "BossWin", "title": "b", "missionNeededCount": 2},
                                   {"type": "SpendInk", "title": "c", "missionNeededCount": 2})"),
           "missions", "needs at least 3 distinct mission types, has 2"},
          {"unknown type", Missions(kThree + R"(, {"type": "Dance", "title": "d", "missionNeededCount": 1})"),
           "missions[3].type", "unknown mission type \"Dance\""},
          {"count 0", Missions(kThree + R"(, {"type": "SpendInk", "title": "d", "missionNeededCount": 0})"),
           "missions[3].missionNeededCount", "must be -1 (no count) or above 0"},
          {"count -2", Missions(kThree + R"(, {"type": "SpendInk", "title": "d", "missionNeededCount": -2})"),
           "missions[3].missionNeededCount", "must be -1 (no count) or above 0"},
          {"four rows", Missions(kThree, R"(, "maxMissionsCount": 4)"), "missions",
           "needs at least 4 distinct mission types, has 3"},
          {"no catalogue", R"({"missions": [)" + kThree + R"(], "shopBallSkinsDb": "hats"})", "shopBallSkinsDb",
           "no shop catalogue has the key \"hats\""},
          {"no lifetime", Missions(kThree, R"(, "hoursMissionsDelay": 0)"), "hoursMissionsDelay", "must be above 0"},
          {"text count", Missions(R"({"type": "SpendInk", "title": "d", "missionNeededCount": "2"})"),
           "missions[0].missionNeededCount", ""},
      });
}

// Bounds and multipliers belong together by position, so three multipliers with two bounds are
// refused. The bounds must also rise: in [10, 8] the second is below the first, and the entry
// named is angles[1], the one that breaks the order.
TEST(DailyContentTest, ADialWithoutItsSectorsIsRefused) {
  ExpectProblems(
      kMultiplierDialFile, CheckMultiplierDial, R"({"angles": [10, 28, 48, 70], "multiplyeers": [4, 3, 2, 1.5]})",
      {
          {"no multiplier", R"({"angles": [10], "multiplyeers": []})", "multiplyeers",
           "the dial needs at least one multiplier"},
          {"fewer bounds", R"({"angles": [10, 20], "multiplyeers": [4, 3, 2]})", "angles",
           "needs a bound for each of the 3 multipliers, has 2"},
          {"falling bounds", R"({"angles": [10, 8], "multiplyeers": [4, 3]})", "angles[1]", "bounds must rise"},
          {"zero period", R"({"angles": [10], "multiplyeers": [4], "arrowPeriod": 0})", "arrowPeriod",
           "must be above 0"},
      });
}

// The shipped files pass their own checks and give the designed numbers.
TEST(DailyContentTest, TheShippedContentReadsAsDesigned) {
  tovarn::ResetRunStatics();
  const DailyMissionsFile& file = DailyMissionsFileAsset();
  // Ends the test if the count differs, since places 4 and 5 are read next.
  ASSERT_EQ(file.missions.size(), 6u);
  EXPECT_EQ(file.missions[4].title, "Run out of ink twice");
  EXPECT_EQ(file.missions[5].title, "Buy 2 upgrades");
  EXPECT_EQ(file.rewardCurrencyCount, 250);
  const auto config = DailyMissionConfigAsset();
  // Equal to the number of missions, so no type appears twice in the shipped pool.
  EXPECT_EQ(config->DistinctTypes(), 6);
  ASSERT_TRUE(config->ShopBallSkinsDb());
  EXPECT_EQ(config->ShopBallSkinsDb()->DBKey(), "ballsE");
  const MultiplierDial& dial = MultiplierDialAsset();
  // Exact comparison works here because whole numbers this small and 1.5 have exact float values.
  EXPECT_EQ(dial.angles, (std::vector<float>{10, 28, 48, 70}));
  EXPECT_EQ(dial.multiplyeers, (std::vector<float>{4, 3, 2, 1.5f}));
}

}  // namespace
}  // namespace vendaloo
