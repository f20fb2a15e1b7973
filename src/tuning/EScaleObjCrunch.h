#pragma once
// EScaleObjCrunch: the groups of objects a scaling slider resizes.
#include <cstdint>

namespace vendaloo {

enum class EScaleObjCrunch : int32_t {
  BulletsPlayer = 100,
  BulletsEnemy = 200,
  EnemyModel = 300,
  PlayerModel = 400,
  PlayerWeapons = 500,
  EnemyWeapons = 600,
};

}  // namespace vendaloo
