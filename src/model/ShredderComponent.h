#pragma once
// ShredderComponent: marks the shredder among the blade details; the weapons give it its spin.
#include "platform/Component.h"

namespace vendaloo {

class ShredderComponent : public platform::Component {};

}  // namespace vendaloo
