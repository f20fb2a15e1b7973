#pragma once
// Local date and time. The game asks Clock::Current(); tests install a FakeClock.
#include <chrono>

namespace platform {

using TimePoint = std::chrono::system_clock::time_point;

struct LocalDateTime {
  int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;
  int dayOfYear = 1;  // 1..366
  int dayOfWeek = 4;  // 0 = Sunday
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint Now() const = 0;
  virtual LocalDateTime LocalNow() const = 0;

  static Clock& Current();
  static void Use(Clock* clock);  // nullptr restores the system clock
};

class SystemClock : public Clock {
 public:
  TimePoint Now() const override { return std::chrono::system_clock::now(); }
  LocalDateTime LocalNow() const override;
};

// A settable clock whose local time zone is UTC.
class FakeClock : public Clock {
 public:
  explicit FakeClock(TimePoint start = TimePoint{}) : now_(start) {}
  TimePoint Now() const override { return now_; }
  LocalDateTime LocalNow() const override;
  void Set(TimePoint now) { now_ = now; }
  void SetLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  void Advance(std::chrono::system_clock::duration by) { now_ += by; }

 private:
  TimePoint now_;
};

LocalDateTime ToLocalDateTime(TimePoint point, bool utc);

}  // namespace platform
