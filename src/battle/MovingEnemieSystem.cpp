/*
 * A clock flips between a scripted and a reacting phase, and every frame the direction for enemy k
 * is written to MoveDirectionArr slot k + 1, slot 0 being the player's. Nothing is moved here: the
 * movement and tilt steps consume those slots. The enemies' character bodies are kinematic from
 * init, so physics does not compete with that movement, and are freed when the Result state
 * begins.
 */
#include "battle/MovingEnemieSystem.h"

#include <algorithm>
#include <cmath>

#include "battle/FighterParts.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/states/Bootstrap.h"
#include "model/BluePrint.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"

namespace vendaloo {

namespace {

// Zero counts as positive, so the result is never 0.
float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

}  // namespace

void MovingEnemieSystem::SetEnemiesKinematic(bool kinematic) {
  for (const auto& enemy : game->enemiesPlanes)
    if (CharacterComponent* character = CharacterOf(enemy.Get()))
      if (platform::Rigidbody* body = character->Rb()) {
        body->SetIsKinematic(kinematic);
        // Freed, it stays in the fight's plane whatever it overlaps.
        if (!kinematic) body->SetConstraints(body->constraints() | platform::RigidbodyConstraints::FreezePositionZ);
      }
}

void MovingEnemieSystem::OnInit() {
  SetEnemiesKinematic(true);
  if (!game->enemiesPlanes.empty() && enemieChangeSpeedCurve.empty())
    platform::Log::Error("MovingEnemieSystem: enemieChangeSpeedCurve holds no curve; the enemies only react");
  tovarn::Bootstrap::OnStateChangedEvent.Add(*this, [this](tovarn::EGamestate state) {
    if (state == tovarn::EGamestate::Result) SetEnemiesKinematic(false);
  });
}

float MovingEnemieSystem::Curve(size_t k) const {
  // The early return also protects the modulo and the division below from a zero divisor.
  if (enemieChangeSpeedCurve.empty() || timeOnCurve <= 0) return 0;
  return enemieChangeSpeedCurve[k % enemieChangeSpeedCurve.size()].Evaluate(currentTime / timeOnCurve);
}

void MovingEnemieSystem::OnUpdate() {
  // With the defaults the script runs for about 4 seconds and the reaction for about 10. The clock
  // is shared, so while reacting it passes timeOnCurve and Curve is evaluated up to about 2.5
  // rather than 1.
  if (isAI && currentTime >= timeForAI) {
    isAI = false;
    currentTime = 0;
  } else if (!isAI && currentTime >= timeOnCurve) {
    isAI = true;
    currentTime = 0;
  } else {
    currentTime += platform::Time::deltaTime;
  }

  CharacterComponent* player = CharacterOf(game->playerPlane.Get());
  tovarn::EventManager* events = tovarn::EventManager::Instance();
  for (size_t k = 0; k < game->enemiesPlanes.size() && k + 1 < game->MoveDirectionArr.size(); ++k) {
    PlaneComponent* enemy = game->enemiesPlanes[k].Get();
    CharacterComponent* character = CharacterOf(enemy);
    if (!character) continue;
    glm::vec2& input = game->MoveDirectionArr[k + 1];
    const bool reacting = k == 0 && isAI && player;
    const glm::vec3 own = character->transform().position();
    if (reacting) {
      const float dy = player->transform().position().y - own.y;
      const float t = farVerticalDisntace > 0 ? std::clamp(std::abs(dy) / farVerticalDisntace, 0.0f, 1.0f) : 1.0f;
      // The further apart the heights, the less the curve counts. With the default distance of 4,
      // a player 2 below gives t = 0.5, so a curve value of 0.2 mixes with -0.5 into -0.15; from 4
      // apart the input is a plain 0.5 towards the player.
      input.y = glm::mix(Curve(0), Sign(dy) * 0.5f, t);
    } else {
      input.y = Curve(k);
    }
    if (events) events->StartVerticalFly(*enemy);
    input.x = 0;
    if (!reacting) continue;
    const float dx = own.x - player->transform().position().x;
    // With the default distance of 5, dx = 4 gives +0.5, away from the player, and dx = 6 gives
    // -0.5, towards it. Between 4.5 and 5.5 the input stays 0, which keeps the enemy from
    // jittering around the exact distance.
    if (std::abs(dx) < closeHorisontalDisntace - 0.5f) input.x = Sign(dx) * 0.5f;
    if (std::abs(dx) > closeHorisontalDisntace + 0.5f) input.x = -Sign(dx) * 0.5f;
  }
}

}  // namespace vendaloo
