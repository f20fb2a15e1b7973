#pragma once
// SpawningPointsComponent: the mount points of an enemy fighter, on its root next to its
// PlaneComponent. Guns and chainsaws are put on the next free point of their kind; each
// point takes one detail per level, and details without a free point stay loose.
#include <vector>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace vendaloo {

class ItemComponent;
class PlaneComponent;

class SpawningPointsComponent : public platform::Component {
 public:
  // Scene data.
  std::vector<platform::Ref<platform::Transform>> spawnGunPoints;
  std::vector<platform::Ref<platform::Transform>> spawnChanisawPoints;

  int spawningGunIndex = 0;
  int spawningChainsawIndex = 0;

  void Spawn(const std::vector<const platform::Prefab*>& itemsPrefabs, float scaleMultiply);
  // Each returns the anchor of the detail it mounted, `anchor` for a detail of another kind,
  // and none when its points are used up.
  platform::Transform* SpawnGun(PlaneComponent& plane, platform::GameObject& newItem, platform::Transform* anchor);
  platform::Transform* SpawnChainsaw(PlaneComponent& plane, platform::GameObject& newItem, platform::Transform* anchor);
};

}  // namespace vendaloo
