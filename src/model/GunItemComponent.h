#pragma once
// GunItemComponent: marks a detail as a gun; its ShootingComponent fires it. The body sleeps from
// creation until the fight wakes it.
#include "model/ItemComponent.h"

namespace vendaloo {

class GunItemComponent : public ItemComponent {
 public:
  bool isActive = true;

  void Awake() override;
};

}  // namespace vendaloo
