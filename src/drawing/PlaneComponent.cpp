/*
 * Keeps the fighter's lists of items, shooters and balls. Adding an item also sets up its weapon,
 * and clearing drops the item and shooter entries but leaves the ball list alone.
 */
#include "drawing/PlaneComponent.h"

#include <algorithm>

#include "battle/AttackComponent.h"
#include "battle/ChainsawItemComponent.h"
#include "battle/GunItemComponent.h"
#include "battle/ShootingComponent.h"
#include "drawing/BallComponent.h"
#include "platform/GameObject.h"

namespace vendaloo {

void PlaneComponent::Add(ItemComponent& item) {
  itemsComponents.emplace_back(item);
  platform::GameObject& object = item.gameObject();
  // The attack is searched for among the item's children, the shooter on the item itself; an item
  // without either stays listed.
  if (object.GetComponent<ChainsawItemComponent>())
    if (auto* attack = object.GetComponentInChildren<AttackComponent>(true)) attack->SetPlaneIndex(planeIndex);
  if (object.GetComponent<GunItemComponent>())
    if (auto* shooting = object.GetComponent<ShootingComponent>()) {
      shootingComponents.emplace_back(shooting);
      shooting->direction = 1;
    }
}

void PlaneComponent::Clear() {
  itemsComponents.clear();
  shootingComponents.clear();
}

void PlaneComponent::RemoveBall(BallComponent& ball) {
  // Erases every entry of this ball; gravity is switched on even if it was not listed.
  std::erase(ballsComponents, platform::Ref<BallComponent>(ball));
  ball.SwitchOnGravity();
}

}  // namespace vendaloo
