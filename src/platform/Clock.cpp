/*
 * Holds the process-wide current clock and converts between time points and calendar fields.
 */
#include "platform/Clock.h"

#include <ctime>

namespace platform {

namespace {
SystemClock systemClock;
// Not owned: a clock passed to Use must outlive its time as the current one.
Clock* current = &systemClock;
}  // namespace

Clock& Clock::Current() { return *current; }

void Clock::Use(Clock* clock) { current = clock ? clock : &systemClock; }

LocalDateTime ToLocalDateTime(TimePoint point, bool utc) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(point);
  std::tm parts{};
  if (utc) {
    gmtime_r(&seconds, &parts);
  } else {
    localtime_r(&seconds, &parts);
  }
  // std::tm counts years from 1900 and months and year days from 0, so tm_year 124 with tm_mon 0
  // becomes January 2024.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,     parts.tm_hour,
          parts.tm_min,         parts.tm_sec,     parts.tm_yday + 1, parts.tm_wday};
}

LocalDateTime SystemClock::LocalNow() const { return ToLocalDateTime(Now(), false); }

LocalDateTime FakeClock::LocalNow() const { return ToLocalDateTime(now_, true); }

void FakeClock::SetLocal(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  // timegm reads the fields as UTC, matching the UTC conversion in LocalNow, so the machine's time
  // zone has no effect.
  now_ = std::chrono::system_clock::from_time_t(timegm(&parts));
}

}  // namespace platform
