#pragma once
// ChainsawItemComponent: a detail carrying a blade; the blade's AttackComponent takes the
// plane index of the fighter the detail joins.
#include "model/ItemComponent.h"

namespace vendaloo {

class ChainsawItemComponent : public ItemComponent {};

}  // namespace vendaloo
