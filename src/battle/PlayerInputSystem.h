#pragma once
// PlayerInputSystem: while the finger is down the player's character is held (kinematic) and
// flies by the fight screen's joystick; released, it is an ordinary falling body.
#include "framework/screens/GameUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"

namespace vendaloo {

class PlayerInputSystem : public tovarn::GameSystemWithScreen<tovarn::GameUIScreen>, public tovarn::IUpdating {
 public:
  bool hasStartedMoving = false;

  void OnUpdate() override;

 private:
  void SetPlayerKinematic(bool kinematic);
};

}  // namespace vendaloo
