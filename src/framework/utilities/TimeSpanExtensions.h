#pragma once
// The countdown text "hh:mm:ss".
#include <chrono>
#include <string>

namespace tovarn {

struct TimeSpanExtensions {
  // Hours of the day, minutes and seconds, each given a leading "0" when a single character;
  // whole days are dropped and a negative part keeps its sign.
  static std::string ConvertTimeSpanToString(std::chrono::system_clock::duration span);
};

}  // namespace tovarn
