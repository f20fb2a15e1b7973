#pragma once
// CollidersStorage: the extra colliders of a character model.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class Collider;
}

namespace vendaloo {

class CollidersStorage : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Collider>> Colliders;
};

}  // namespace vendaloo
