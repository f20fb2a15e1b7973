#pragma once
// GunItemComponent: marks a detail as a gun; its ShootingComponent fires it.
#include "model/ItemComponent.h"

namespace vendaloo {

class GunItemComponent : public ItemComponent {
 public:
  bool isActive = true;
};

}  // namespace vendaloo
