#pragma once
// BallAttackCooldownSystem: re-arms ramming. Every frame a ball whose attack is spent counts the
// frame time, and once it has waited more than GameConfig.restartBallAttackTime it may ram again.
#include "framework/states/GameSystem.h"

namespace vendaloo {

class BallAttackCooldownSystem : public tovarn::GameSystem, public tovarn::IIniting, public tovarn::IUpdating {
 public:
  void OnInit() override;
  void OnUpdate() override;

 private:
  float delay_ = 0;
};

}  // namespace vendaloo
