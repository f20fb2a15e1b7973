#pragma once
// RotatingPlayerPlaneSystem: the player's fighter tilts into its horizontal input, up to a
// limit, and rights itself when the input stops.
#include "framework/states/GameSystem.h"

namespace vendaloo {

class RotatingPlayerPlaneSystem : public tovarn::GameSystem, public tovarn::IIniting, public tovarn::IFixedUpdating {
 public:
  float maximumDeviation = 11;
  float changeAngleSpeed = 15;
  float inputTresholdToRotate = 0.1f;
  float angleTresholdToStartReturnToZero = 2;
  float returningToZeroAngleSpeed = 3;  // scene data

  void OnInit() override;
  void OnFixedUpdate() override;
};

}  // namespace vendaloo
