#pragma once
// RestartGameIfInkSpentSystem: when the ink runs out before the strokes have reached every
// connection zone, the missing zones blink, the drawing is taken apart piece by piece over
// destoryBeforerestartTime seconds and the level starts again. Once every zone is connected,
// running out of ink restarts nothing, until a blueprint swap clears the completion again.
#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "platform/Routine.h"

namespace vendaloo {

class RestartGameIfInkSpentSystem : public tovarn::GameSystemWithScreen<tovarn::DrawingUIScreen>,
                                    public tovarn::IIniting {
 public:
  float destoryBeforerestartTime = 1.5f;
  // True while the balls of a stroke are being placed.
  bool isSpawning = false;

  void OnInit() override;
  void SetSpawningProcess() { isSpawning = true; }
  void SetStopSpawningProcess() { isSpawning = false; }
  void SetAllAsConncted();
  void Rearm();  // a blueprint swap cleared the completion
  void RestartIfAnyNotConnected();
  platform::Routine GraduallyDestoryAndRestart();

 private:
  bool AllZonesConnected() const;

  bool armed_ = false;
  bool inkOut_ = false;
  bool judging_ = false;  // a judgement (and perhaps the restart) is under way
};

}  // namespace vendaloo
