#pragma once
// PrepareMovingSystem: the first system of the fight. Numbers the fighters (the player 0, the
// enemies 1, 2, ... in GameData.enemiesPlanes order) with their character and element set, and
// sizes GameData.MoveDirectionArr to one zero input per fighter.
#include "framework/states/GameSystem.h"

namespace vendaloo {

class PlaneComponent;

class PrepareMovingSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  void OnInit() override;

  // The fighter, its character and every element of its element set get the index; the elements
  // also get the fighter. The player's drawn balls lie outside its element set: they keep index 0
  // and no fighter.
  static void Number(PlaneComponent& plane, int index);
};

}  // namespace vendaloo
