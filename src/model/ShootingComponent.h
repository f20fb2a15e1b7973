#pragma once
// ShootingComponent: the gun of a gun detail, listed in its fighter's shooting parts.
#include "platform/Component.h"

namespace vendaloo {

class ShootingComponent : public platform::Component {
 public:
  int direction = 0;  // 1 once the gun belongs to a fighter
};

}  // namespace vendaloo
