#pragma once
// AddHeealthToBallsnearItemsSystem: at fight start every ball of the player's fighter within
// radiusToIncreaseHealth of a detail gains addHp, once per such detail, and starts at its new
// full health. Enemy fighters get no bonus. Runs after the balls got their health.
#include "framework/states/GameSystem.h"

namespace vendaloo {

class AddHeealthToBallsnearItemsSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene values.
  float radiusToIncreaseHealth = 2;
  float addHp = 100;

  void OnInit() override;
};

}  // namespace vendaloo
