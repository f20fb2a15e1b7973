#pragma once
// HapticManager: the game's rate-limited haptic feedback. Gameplay asks for a plain vibration or
// one of three patterns; at most one request per timeBetweenVibro seconds of game time reaches the
// phone (so it pauses with the game's time), and nothing plays while the settings' switch is off.
#include "framework/events/Singleton.h"

namespace vendaloo {

class HapticManager : public tovarn::Singleton<HapticManager> {
 public:
  float timeBetweenVibro = 0.3f;
  double lastVibroTime = 0;  // game time of the last accepted request

  void Vibrate();         // a plain vibration: a detail dropped on the fighter
  void VibrateSuccess();  // the success pattern: a won match
  void VibrateFail();     // the warning pattern: a lost match
  void VibrateShort();    // the selection pattern: impacts, hits and attacks

 private:
  // Whether a request now passes the switch and the rate limit; records it when it does.
  bool Accept();
};

}  // namespace vendaloo
