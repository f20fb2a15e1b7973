#pragma once
// RotatingEnemiePlaneSystem: an enemy fighter tilts with its horizontal input, turning about
// its character, and drifts back upright without it.
#include "framework/states/GameSystem.h"

namespace vendaloo {

class RotatingEnemiePlaneSystem : public tovarn::GameSystem, public tovarn::IFixedUpdating {
 public:
  float changeAngleSpeed = 15;     // degrees per second at input 1
  float changeAngleBackSpeed = 2;  // degrees per second

  void OnFixedUpdate() override;
};

}  // namespace vendaloo
