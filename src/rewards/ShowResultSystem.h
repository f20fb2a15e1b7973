#pragma once
// ShowResultSystem: three game seconds after the match, the win or the lose panel; the result
// goes to the level analytics and the phone gives its success or failure feedback.
#include "framework/screens/ResultUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace vendaloo {

class HapticManager;
class VFXSpawn;

class ShowResultSystem : public tovarn::GameSystemWithScreen<tovarn::ResultUIScreen>, public tovarn::IIniting {
 public:
  static constexpr float kPanelDelaySeconds = 3.0f;

  // Scene data.
  platform::Ref<vendaloo::VFXSpawn> VFXSpawn;  // the win's confetti
  platform::Ref<HapticManager> hapticManager;

  void OnInit() override;
  void ShowWin();
  void ShowLose();

 private:
  platform::Routine ShowAfterPause(bool win);
};

}  // namespace vendaloo
