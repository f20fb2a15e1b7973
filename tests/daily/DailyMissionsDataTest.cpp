// The stored mission set: its text under "dailyMissionsKey" and the check that it fits the rows.
#include <gtest/gtest.h>

#include <string>

#include "daily/DailyMissionsData.h"
#include "platform/Json.h"

namespace vendaloo {
namespace {

using tovarn::EDailyMissionType;

// Gives the tests a set that fits three rows: three different types, none completed or claimed.
// The tests cover the stored text, the fit check and the search by type, and they spoil or
// complete single missions of a fresh copy, so each result comes from that one change.
// AddNewMission takes the current count, the needed count and then the reward.
DailyMissionsData ThreeMissions() {
  DailyMissionsData data;
  data.AddNewMission(EDailyMissionType::CompleteLevels, "Win 3 levels", 0, 3, 250);
  data.AddNewMission(EDailyMissionType::BossWin, "Beat a boss", 0, 1, 500);
  // A needed count of -1 is accepted by the fit check, while 0 is refused.
  data.AddNewMission(EDailyMissionType::GetBallSkin, "Get a new ball skin", 0, -1, 750);
  return data;
}

TEST(DailyMissionsDataTest, StoresItsFieldsInOrder) {
  DailyMissionsData data;
  data.AddNewMission(EDailyMissionType::SpendInk, "Run out of ink twice", 1, 2, 250);
  data.mainMissionKey = "ballE3";
  data.endTime = "12/26/2026 15:55:07";
  data.isMissionsUnlocked = true;
  // The whole text is compared, so a renamed or reordered field fails here. The type is stored as
  // its number (SpendInk is 5), so renumbering the enum would change what stored sets mean.
  EXPECT_EQ(platform::json::ToText(data),
            R"({"currentMissions":[{"type":5,"title":"Run out of ink twice","rewardCount":250,)"
            R"("missionCurrentCount":1,"missionNeededCount":2,"isCompleted":false,"isClaimed":false}],)"
            R"("mainMissionKey":"ballE3","endTime":"12/26/2026 15:55:07","isMissionsUnlocked":true})");
  EXPECT_EQ(platform::json::ToText(DailyMissionsData{}),
            R"({"currentMissions":[],"mainMissionKey":"","endTime":"","isMissionsUnlocked":false})");
}

TEST(DailyMissionsDataTest, ASetThatDoesNotFitTheRowsIsNamed) {
  EXPECT_EQ(ThreeMissions().Misfit(3), "");
  struct Case {
    const char* what;
    void (*spoil)(DailyMissionsData&);
    const char* misfit;
  };
  // Each case breaks one rule, and the message names the mission counted from 0. In "over", a
  // current count of 4 exceeds the needed 3.
  const Case cases[] = {
      {"two", [](DailyMissionsData& d) { d.currentMissions.pop_back(); }, "2 missions for 3 rows"},
      {"unknown type", [](DailyMissionsData& d) { d.currentMissions[1].type = static_cast<EDailyMissionType>(42); },
       "mission 1: an unknown type"},
      {"twice", [](DailyMissionsData& d) { d.currentMissions[2].type = EDailyMissionType::CompleteLevels; },
       "mission 2: a second mission of its type"},
      {"zero", [](DailyMissionsData& d) { d.currentMissions[0].missionNeededCount = 0; },
       "mission 0: a needed count of 0 or below -1"},
      {"over", [](DailyMissionsData& d) { d.currentMissions[0].missionCurrentCount = 4; },
       "mission 0: a count outside its range"},
      {"claimed only", [](DailyMissionsData& d) { d.currentMissions[1].isClaimed = true; },
       "mission 1: claimed before it was completed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DailyMissionsData data = ThreeMissions();
    c.spoil(data);
    EXPECT_EQ(data.Misfit(3), c.misfit);
  }
}

TEST(DailyMissionsDataTest, FindsTheFirstOpenMissionOfAType) {
  DailyMissionsData data = ThreeMissions();
  EXPECT_EQ(data.FindOpen(EDailyMissionType::BossWin), &data.currentMissions[1]);
  data.currentMissions[1].isCompleted = true;
  EXPECT_EQ(data.FindOpen(EDailyMissionType::BossWin), nullptr);
  // Completion hides the mission from FindOpen only; Find still returns it.
  EXPECT_EQ(data.Find(EDailyMissionType::BossWin), &data.currentMissions[1]);
  EXPECT_EQ(data.Find(EDailyMissionType::Upgrade), nullptr);
  // Completed but not yet claimed makes it claimable, and one of three is not all.
  EXPECT_TRUE(data.HasClaimable());
  EXPECT_EQ(data.CompletedCount(), 1);
  EXPECT_FALSE(data.AllCompleted());
}

}  // namespace
}  // namespace vendaloo
