#include "framework/utilities/TimeSpanExtensions.h"

namespace tovarn {

namespace {
std::string TwoCharacters(long long part) {
  std::string text = std::to_string(part);
  return text.size() == 1 ? "0" + text : text;
}
}  // namespace

std::string TimeSpanExtensions::ConvertTimeSpanToString(std::chrono::system_clock::duration span) {
  // Parts truncate toward zero, so every part of a negative span is negative.
  const long long totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  const long long hours = totalSeconds / 3600 % 24;
  const long long minutes = totalSeconds / 60 % 60;
  const long long seconds = totalSeconds % 60;
  return TwoCharacters(hours) + ":" + TwoCharacters(minutes) + ":" + TwoCharacters(seconds);
}

}  // namespace tovarn
