/*
 * Maps haptic patterns to the text that ScriptedHaptics records, with "Unknown" for values outside
 * the enum.
 */
#include "platform/services/HapticsService.h"

namespace platform {

const char* HapticPatternName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Success:
      return "Success";
    case HapticPattern::Warning:
      return "Warning";
    case HapticPattern::Selection:
      return "Selection";
  }
  return "Unknown";
}

}  // namespace platform
