/*
 * Adds frame time to the counter of each ball that may not attack, in all fighters, and re-arms it
 * past the delay read once in OnInit.
 */
#include "battle/BallAttackCooldownSystem.h"

#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "model/BallComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Time.h"

namespace vendaloo {

void BallAttackCooldownSystem::OnInit() { delay_ = config->restartBallAttackTime; }

void BallAttackCooldownSystem::OnUpdate() {
  for (const auto& plane : game->allPlanes) {
    if (!plane) continue;
    for (const auto& ball : plane->ballsComponents) {
      if (!ball || ball->canBallAttack) continue;
      ball->SpendedForWaitingAttackTime += platform::Time::deltaTime;
      // The counter is not reset here, so the next wait continues from its present value unless it
      // is zeroed elsewhere.
      if (ball->SpendedForWaitingAttackTime > delay_) ball->canBallAttack = true;
    }
  }
}

}  // namespace vendaloo
