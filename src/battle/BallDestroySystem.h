#pragma once
// BallDestroySystem: a ball at zero health bursts. It leaves its fighter (out of its ball list,
// gravity on), drops what hangs on it (details fall), leaves the joint graph, asks for a walk of
// its fighter and a fragment burst (EventManager.CheckBalls), requests its explosion effect,
// hides, and timeToDisable seconds later lets its effects go and switches off.
#include "framework/states/GameSystem.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace vendaloo {

class BallComponent;
class BallHealthComponent;

class BallDestroySystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene value: seconds from the burst to the ball's deactivation.
  float timeToDisable = 0.45f;

  void OnInit() override;
  void OnZeroHealth(BallHealthComponent& health);

 private:
  platform::Routine DisableLater(platform::Ref<BallComponent> ball);
};

}  // namespace vendaloo
