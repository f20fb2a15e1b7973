#pragma once
// AttackComponent: the damaging piece of a detail; it hurts only what belongs to another fighter.
#include "platform/Component.h"

namespace vendaloo {

class AttackComponent : public platform::Component {
 public:
  int planeIndex = 0;  // the fighter the attack belongs to

  void SetPlaneIndex(int index) { planeIndex = index; }
};

}  // namespace vendaloo
