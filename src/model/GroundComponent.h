#pragma once
// GroundComponent: marks a ground object. It has no behaviour of its own.
#include "platform/Component.h"

namespace vendaloo {

class GroundComponent : public platform::Component {};

}  // namespace vendaloo
