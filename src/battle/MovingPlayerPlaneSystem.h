#pragma once
// MovingPlayerPlaneSystem: after the match the winning player's fighter stiffens onto its
// character and hovers up and down; either way the fight's framing lets go.
#include "framework/states/GameSystem.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class MultiTargetCamera;
}

namespace vendaloo {

class MovingPlayerPlaneSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene data.
  platform::Ref<platform::MultiTargetCamera> _cameraMultiTarget;
  float animDelay = 2;
  float amplitude = 0.6f;
  float period = 1.2f;

  void OnInit() override;

 private:
  platform::Routine AfterDelay();
  void Hover();
};

}  // namespace vendaloo
