// The stored end of a mission set: strict text, calendar arithmetic across month, year and leap day.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "daily/MissionDates.h"

namespace vendaloo {
namespace {

// The day of the year is not filled in, so the functions given these values have to work from the
// date and time fields alone.
platform::LocalDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  platform::LocalDateTime when;
  when.year = year;
  when.month = month;
  when.day = day;
  when.hour = hour;
  when.minute = minute;
  when.second = second;
  return when;
}

TEST(MissionDatesTest, TwentyFourHoursLaterReadsBackAsTheSameMoment) {
  struct Case {
    platform::LocalDateTime from;
    const char* text;  // 24 hours later
  };
  const Case cases[] = {
      {At(2026, 12, 25, 15, 55, 7), "12/26/2026 15:55:07"},
      {At(2026, 12, 31, 23, 0, 0), "01/01/2027 23:00:00"},  // over the year's end
      {At(2028, 2, 28, 8, 30, 0), "02/29/2028 08:30:00"},   // a leap day
      {At(2028, 2, 29, 8, 30, 0), "03/01/2028 08:30:00"},
      {At(2027, 2, 28, 8, 30, 0), "03/01/2027 08:30:00"},  // no leap day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const platform::LocalDateTime end = MissionDates::AddHours(c.from, 24);
    EXPECT_EQ(MissionDates::Format(end), c.text);
    const auto read = MissionDates::Parse(c.text);
    // Stops the test here if parsing failed, as the next check dereferences the result.
    ASSERT_TRUE(read);
    EXPECT_EQ(MissionDates::Between(c.from, *read), std::chrono::hours(24));
  }
  // Counted from 1: 31 days of January plus 29 of February.
  EXPECT_EQ(MissionDates::Parse("02/29/2028 08:30:00")->dayOfYear, 60);
}

// Most of these are near misses. "+026" and "-5" have the right length but a sign in place of a
// digit, which a lenient number reader would accept; 02/29/2027 has the right form but is no date,
// as 2027 is not a leap year.
TEST(MissionDatesTest, AnythingButTheExactFormIsUnreadable) {
  for (const std::string text :
       {"", "garbage", "12/26/2026 15:55", "12/26/2026 15:55:07 ", "2026-12-26 15:55:07", "12/26/2026T15:55:07",
        "13/01/2026 00:00:00", "00/10/2026 00:00:00", "02/30/2026 10:00:00", "02/29/2027 10:00:00",
        "12/26/2026 24:00:00", "12/26/2026 10:60:00", "12/26/2026 10:00:60", "1/26/2026 15:55:07x",
        "12/26/+026 15:55:07", "12/26/2026 -5:55:07"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(MissionDates::Parse(text));
  }
}

// The result is the second moment minus the first, so going from the 25th back to the 22nd gives
// minus 72 hours.
TEST(MissionDatesTest, BetweenIsSignedAndCountsWholeDays) {
  EXPECT_EQ(MissionDates::Between(At(2026, 12, 25, 12), At(2026, 12, 22, 12)), -std::chrono::hours(72));
  EXPECT_EQ(MissionDates::Between(At(2026, 12, 31, 23, 59, 1), At(2027, 1, 1, 0, 0, 0)), std::chrono::seconds(59));
}

}  // namespace
}  // namespace vendaloo
