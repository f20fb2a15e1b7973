#pragma once
// FootSpawningObjectComponent: a foot of a blueprint. It keeps its body settings when the
// fight starts.
#include "model/SpawningObjectComponent.h"
#include "platform/Ref.h"

namespace platform {
class Collider;
}

namespace vendaloo {

class FootSpawningObjectComponent : public SpawningObjectComponent {
 public:
  platform::Ref<platform::Collider> touchGroundBlock;

  void ActivateInGame() override {}
};

}  // namespace vendaloo
