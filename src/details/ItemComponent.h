#pragma once
// ItemComponent: a detail of a fighter (a gun, a laser, a chainsaw, ...), attached by making
// it a child of the ball it was dropped on. Fighters hold their details through this base;
// the kinds of detail derive from it.
#include "platform/Component.h"

namespace vendaloo {

class ItemComponent : public platform::Component {};

}  // namespace vendaloo
