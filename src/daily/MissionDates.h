#pragma once
// The end of a mission set as stored text: the Clock's local date and time, without a zone,
// written and read as "MM/dd/yyyy HH:mm:ss". Reading is strict: any other text, or a date that
// does not exist (02/30, 13/01, 24:00:00), is unreadable.
#include <chrono>
#include <optional>
#include <string>

#include "platform/Clock.h"

namespace vendaloo {

struct MissionDates {
  static std::string Format(const platform::LocalDateTime& when);
  static std::optional<platform::LocalDateTime> Parse(const std::string& text);
  // Calendar arithmetic on local times; a change of daylight saving time is not seen.
  static platform::LocalDateTime AddHours(const platform::LocalDateTime& when, int hours);
  static std::chrono::seconds Between(const platform::LocalDateTime& from, const platform::LocalDateTime& to);
};

}  // namespace vendaloo
