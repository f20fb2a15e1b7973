#pragma once
// The level systems lean on what the drawing ones do: the event hub, the drawing screen
// registered with the UI manager, the shared records and in-memory prefs.
#include <string>

#include "drawing/DrawingFixture.h"
#include "platform/render/RenderSettings.h"

namespace vendaloo::testing {

inline bool LoggedWarning(const platform::LogCapture& log, const std::string& part) {
  for (const platform::LogLine& line : log.lines())
    if (line.level == platform::LogLevel::Warning && line.text.find(part) != std::string::npos) return true;
  return false;
}

using LevelsTest = DrawingTest;

}  // namespace vendaloo::testing
