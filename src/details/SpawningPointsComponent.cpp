/*
 * Mounts enemy details by offering each one first to the gun points and then to the chainsaw
 * points. The two indices live in the component and only move forward, so a second Spawn continues
 * after the points already taken. Each mounted detail is also added to the PlaneComponent on the
 * same object, without which Spawn throws.
 */
#include "details/SpawningPointsComponent.h"

#include <stdexcept>

#include "model/ChainsawItemComponent.h"
#include "model/GunItemComponent.h"
#include "model/PlaneComponent.h"
#include "platform/GameObject.h"

namespace vendaloo {

void SpawningPointsComponent::Spawn(const std::vector<const platform::Prefab*>& itemsPrefabs, float scaleMultiply) {
  PlaneComponent* plane = GetComponent<PlaneComponent>();
  if (!plane) throw std::logic_error("SpawningPointsComponent needs a PlaneComponent on " + gameObject().name);
  for (const platform::Prefab* prefab : itemsPrefabs) {
    if (!prefab) continue;
    platform::GameObject& item = platform::Instantiate(*prefab);
    item.transform().SetLocalScale(item.transform().localScale() * scaleMultiply);
    item.transform().SetLocalEulerAngles({0, 0, -180});
    // The gun's anchor is handed through SpawnChainsaw, which returns it unchanged while chainsaw
    // points remain. A chainsaw is centred on its point by the line below, and only if it has an
    // anchor; SpawnGun centres a gun itself.
    platform::Transform* anchor = SpawnGun(*plane, item, nullptr);
    if (SpawnChainsaw(*plane, item, anchor)) item.transform().SetLocalPosition(glm::vec3(0.0f));
  }
}

platform::Transform* SpawningPointsComponent::SpawnGun(PlaneComponent& plane, platform::GameObject& newItem,
                                                       platform::Transform* anchor) {
  // With two gun points, the first two guns take indices 0 and 1, and a third gets no point and no
  // parent.
  if (spawningGunIndex >= static_cast<int>(spawnGunPoints.size())) return nullptr;
  auto* gun = newItem.GetComponent<GunItemComponent>();
  if (!gun) return anchor;
  const platform::Ref<platform::Transform>& point = spawnGunPoints[static_cast<size_t>(spawningGunIndex++)];
  newItem.transform().SetParent(point.Get(), true);
  newItem.transform().SetLocalPosition(glm::vec3(0.0f));
  plane.Add(*gun);
  return gun->Anchor();
}

platform::Transform* SpawningPointsComponent::SpawnChainsaw(PlaneComponent& plane, platform::GameObject& newItem,
                                                            platform::Transform* anchor) {
  if (spawningChainsawIndex >= static_cast<int>(spawnChanisawPoints.size())) return nullptr;
  auto* chainsaw = newItem.GetComponent<ChainsawItemComponent>();
  if (!chainsaw) return anchor;
  // The index advances only for a real chainsaw, so details of other kinds do not use up points.
  const platform::Ref<platform::Transform>& point = spawnChanisawPoints[static_cast<size_t>(spawningChainsawIndex++)];
  newItem.transform().SetParent(point.Get(), true);
  plane.Add(*chainsaw);
  return chainsaw->Anchor();
}

}  // namespace vendaloo
