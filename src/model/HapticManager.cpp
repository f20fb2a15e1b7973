#include "model/HapticManager.h"

#include "platform/Time.h"
#include "platform/services/Services.h"

namespace vendaloo {

bool HapticManager::Accept() {
  // A request while the switch is off plays nothing, so it holds back no later one either.
  if (!platform::Services::Haptics().enabled()) return false;
  const double now = platform::Time::time;
  if (!platform::Time::Reached(now, lastVibroTime + timeBetweenVibro)) return false;
  lastVibroTime = now;
  return true;
}

void HapticManager::Vibrate() {
  if (Accept()) platform::Services::Haptics().Vibrate();
}

void HapticManager::VibrateSuccess() {
  if (Accept()) platform::Services::Haptics().Play(platform::HapticPattern::Success);
}

void HapticManager::VibrateFail() {
  if (Accept()) platform::Services::Haptics().Play(platform::HapticPattern::Warning);
}

void HapticManager::VibrateShort() {
  if (Accept()) platform::Services::Haptics().Play(platform::HapticPattern::Selection);
}

}  // namespace vendaloo
