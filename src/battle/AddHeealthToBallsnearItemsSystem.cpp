#include "battle/AddHeealthToBallsnearItemsSystem.h"

#include <unordered_set>

#include "framework/records/GameData.h"
#include "model/BallComponent.h"
#include "model/BallHealthComponent.h"
#include "model/ItemComponent.h"
#include "model/PlaneComponent.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace vendaloo {

void AddHeealthToBallsnearItemsSystem::OnInit() {
  if (!game->playerPlane) return;
  for (const auto& item : game->playerPlane->itemsComponents) {
    if (!item) continue;
    // A ball has its own collider and may carry the detail's too: it counts once per detail.
    std::unordered_set<BallHealthComponent*> raised;
    for (platform::Collider* collider :
         platform::Physics::OverlapSphere(item->transform().position(), radiusToIncreaseHealth)) {
      platform::Rigidbody* body = collider->attachedRigidbody();
      auto* ball = body ? body->GetComponent<BallComponent>() : nullptr;
      // Only the player's own balls, even where an enemy comes near.
      if (!ball || ball->PlaneIndex() != 0 || !ball->health || !raised.insert(ball->health.Get()).second) continue;
      ball->health->AddHealth(ball->health->MaxHP() + addHp);
    }
  }
}

}  // namespace vendaloo
