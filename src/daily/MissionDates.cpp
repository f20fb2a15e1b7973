/*
 * Turns local date-times into text and back, and does the arithmetic the mission timer needs.
 * Calculations go through ToSeconds, which makes a single count of seconds, and FromSeconds, which
 * splits it into calendar fields again. Carrying over days, months and leap years is therefore
 * left to std::chrono.
 */
#include "daily/MissionDates.h"

#include <cstdio>

namespace vendaloo {

namespace {

using namespace std::chrono;

local_seconds ToSeconds(const platform::LocalDateTime& when) {
  const year_month_day date{year{when.year}, month{static_cast<unsigned>(when.month)},
                            day{static_cast<unsigned>(when.day)}};
  return local_days{date} + hours{when.hour} + minutes{when.minute} + seconds{when.second};
}

platform::LocalDateTime FromSeconds(local_seconds point) {
  // Rounding down to midnight leaves a time of day from 0 up to just under 24 hours, also for
  // dates before 1970.
  const local_days days = floor<std::chrono::days>(point);
  const year_month_day date{days};
  const hh_mm_ss<seconds> time{point - days};
  platform::LocalDateTime when;
  when.year = static_cast<int>(date.year());
  when.month = static_cast<int>(static_cast<unsigned>(date.month()));
  when.day = static_cast<int>(static_cast<unsigned>(date.day()));
  when.hour = static_cast<int>(time.hours().count());
  when.minute = static_cast<int>(time.minutes().count());
  when.second = static_cast<int>(time.seconds().count());
  // January 1 is day 1, hence the added one: February 1 lies 31 days later and gives 32.
  when.dayOfYear = static_cast<int>((days - local_days{date.year() / January / 1}).count()) + 1;
  // The C encoding counts from Sunday as 0 to Saturday as 6.
  when.dayOfWeek = static_cast<int>(weekday{days}.c_encoding());
  return when;
}

// The digits of text[from, from + count), or -1 when one is not a digit.
int Digits(const std::string& text, size_t from, size_t count) {
  // The caller must make sure the range lies inside the text; no length is checked here.
  int value = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    // For "24" the value goes from 0 to 2 and then to 2 * 10 + 4 = 24.
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

// Zero padding gives each field a fixed width, which Parse relies on: a four-digit year makes 19
// characters.
std::string MissionDates::Format(const platform::LocalDateTime& when) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", when.month, when.day, when.year, when.hour,
                when.minute, when.second);
  return text;
}

std::optional<platform::LocalDateTime> MissionDates::Parse(const std::string& text) {
  // "MM/dd/yyyy HH:mm:ss"
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const int month = Digits(text, 0, 2), dayOfMonth = Digits(text, 3, 2), yearNumber = Digits(text, 6, 4);
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  // Bad digits must be caught before the casts to unsigned below, which would turn -1 into a huge
  // number.
  if (month < 0 || dayOfMonth < 0 || yearNumber < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  const year_month_day date{year{yearNumber}, std::chrono::month{static_cast<unsigned>(month)},
                            day{static_cast<unsigned>(dayOfMonth)}};
  // The calendar check knows leap years: 02/29/2024 passes and 02/29/2023 does not.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  platform::LocalDateTime when;
  when.year = yearNumber;
  when.month = month;
  when.day = dayOfMonth;
  when.hour = hour;
  when.minute = minute;
  when.second = second;
  return FromSeconds(ToSeconds(when));  // fills the day of the year and of the week
}

platform::LocalDateTime MissionDates::AddHours(const platform::LocalDateTime& when, int count) {
  // For example, 12/31/2023 20:00:00 plus 24 hours gives 01/01/2024 20:00:00.
  return FromSeconds(ToSeconds(when) + hours{count});
}

std::chrono::seconds MissionDates::Between(const platform::LocalDateTime& from, const platform::LocalDateTime& to) {
  // The result is negative when `to` lies before `from`, which is how Countdown sees that a set
  // has expired.
  return ToSeconds(to) - ToSeconds(from);
}

}  // namespace vendaloo
