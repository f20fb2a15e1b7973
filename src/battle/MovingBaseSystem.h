#pragma once
// MovingBaseSystem: the movement step. Each physics step it moves every fighter's character by
// its input, kinematically, along the axes its rotors allow; the player's only while the finger
// is down. It also switches gravity on for the parts that leave the player's control.
#include "framework/states/GameSystem.h"
#include "model/ArenaLayout.h"

namespace platform {
class Transform;
}

namespace vendaloo {

class PlaneComponent;

class MovingBaseSystem : public tovarn::GameSystem,
                         public tovarn::IIniting,
                         public tovarn::IUpdating,
                         public tovarn::IFixedUpdating {
 public:
  // Scene data.
  float dstToGroundToNotMoveDown = 1.5f;
  float groundYPosition = kGroundYPosition;

  bool playerPressed = false;

  void OnInit() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

 private:
  static void SwitchOnGravityUnder(platform::Transform& root);
  void Move(PlaneComponent& plane, int index);
};

// The player's movement step; the same rules as every fighter's.
class MovingPlayerSystem : public MovingBaseSystem {};

}  // namespace vendaloo
