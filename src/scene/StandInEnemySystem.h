#pragma once
// StandInEnemySystem: until the levels bring their enemies, one plain enemy fighter waits outside
// the drawing's view at the enemy spawn point: a few kinematic enemy balls, two gun mount points
// and one chainsaw mount point, index 1. It runs first in the drawing state, so that creating the
// player's fighter lists it.
#include "framework/states/GameSystem.h"
#include "platform/Prefab.h"

namespace vendaloo {

class StandInEnemySystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene value: the ball the enemy is made of.
  const platform::Prefab* ballPrefab = nullptr;

  void OnInit() override;
};

}  // namespace vendaloo
