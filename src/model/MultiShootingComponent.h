#pragma once
// MultiShootingComponent: a gun that fires bursts of shotsCount shots, shotsTimeStep apart,
// then pauses for its waitTime.
#include "model/ShootingComponent.h"
#include "platform/Routine.h"

namespace vendaloo {

class MultiShootingComponent : public ShootingComponent {
 public:
  int shotsCount = 2;
  float shotsTimeStep = 0.12f;
  int currentCountShots = 0;

  void Start() override;

 private:
  void Shot();
  platform::Routine FireAgainAfterStep();
};

}  // namespace vendaloo
