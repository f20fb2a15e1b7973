#pragma once
// ChainsawItemComponent: a detail carrying a blade; the blade's AttackComponent takes the
// plane index of the fighter the detail joins. The body sleeps from creation until the fight
// wakes it.
#include "model/ItemComponent.h"

namespace vendaloo {

class ChainsawItemComponent : public ItemComponent {
 public:
  void Awake() override;
};

}  // namespace vendaloo
