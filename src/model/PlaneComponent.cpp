/*
 * Keeps the fighter's lists in step with what is attached to it. Add records every detail, then
 * does extra work by the components found on the detail's object.
 */
#include "model/PlaneComponent.h"

#include <algorithm>

#include "model/AttackComponent.h"
#include "model/BallComponent.h"
#include "model/ChainsawItemComponent.h"
#include "model/GunItemComponent.h"
#include "model/ShootingComponent.h"
#include "platform/GameObject.h"

namespace vendaloo {

void PlaneComponent::Add(ItemComponent& item) {
  itemsComponents.emplace_back(item);
  platform::GameObject& object = item.gameObject();
  if (object.GetComponent<ChainsawItemComponent>())
    if (auto* attack = object.GetComponentInChildren<AttackComponent>(true)) attack->SetPlaneIndex(planeIndex);
  if (object.GetComponent<GunItemComponent>())
    if (auto* shooting = object.GetComponent<ShootingComponent>()) {
      shootingComponents.emplace_back(shooting);
      shooting->direction = 1;
    }
}

// Only the references are dropped; the detail objects are neither destroyed nor detached here.
void PlaneComponent::Clear() {
  itemsComponents.clear();
  shootingComponents.clear();
}

void PlaneComponent::RemoveBall(BallComponent& ball) {
  // The ball leaves the list before gravity is switched on for it.
  std::erase(ballsComponents, platform::Ref<BallComponent>(ball));
  ball.SwitchOnGravity();
}

}  // namespace vendaloo
