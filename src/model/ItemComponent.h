#pragma once
// ItemComponent: a detail of a fighter (a gun, a laser, a chainsaw, ...), attached by making
// it a child of the ball it was dropped on. Fighters hold their details through this base;
// the kinds of detail derive from it.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace vendaloo {

class ItemComponent : public platform::Component {
 public:
  // Scene data: the point of the detail that is put on a ball or a mount point.
  platform::Ref<platform::Transform> _Anchor;

  platform::Transform* Anchor() const { return _Anchor.Get(); }
};

}  // namespace vendaloo
