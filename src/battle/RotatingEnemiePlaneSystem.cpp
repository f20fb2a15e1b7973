/*
 * Every physics step reads the horizontal direction of enemy k from MoveDirectionArr slot k + 1
 * and turns the whole fighter, not just its character, about the character's position. Enough
 * input tilts it; otherwise a tilt outside the upright band is slowly undone.
 */
#include "battle/RotatingEnemiePlaneSystem.h"

#include <cmath>

#include "battle/FighterParts.h"
#include "framework/records/GameData.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Time.h"

namespace vendaloo {

namespace {

constexpr float kInputToTilt = 0.3f;
constexpr float kUprightBand = 4;  // degrees of tilt left alone

}  // namespace

void RotatingEnemiePlaneSystem::OnFixedUpdate() {
  const float dt = platform::Time::fixedDeltaTime;
  for (size_t k = 0; k < game->enemiesPlanes.size() && k + 1 < game->MoveDirectionArr.size(); ++k) {
    PlaneComponent* enemy = game->enemiesPlanes[k].Get();
    CharacterComponent* character = CharacterOf(enemy);
    if (!character) continue;
    const glm::vec3 pivot = character->transform().position();
    const float x = game->MoveDirectionArr[k + 1].x;
    if (std::abs(x) >= kInputToTilt) {
      // The minus sign makes it lean into the movement: input 0.5 at speed 15 turns it 7.5 degrees
      // per second clockwise on screen.
      RotateAround(enemy->transform(), pivot, -(x * dt * changeAngleSpeed));
      continue;
    }
    // The enemy faces the player (half a turn about up), so this reads minus its roll.
    const glm::vec3 right = character->transform().right();
    // Upright, right is (-1, 0), so atan2(1, 0) gives 90 and the angle is 0. A roll of +10 gives
    // 80 - 90 = -10, hence the negative turn below that undoes it.
    const float angle = DeltaAngle(0, glm::degrees(std::atan2(-right.x, -right.y)) - 90);
    if (angle <= -kUprightBand) RotateAround(enemy->transform(), pivot, -(dt * changeAngleBackSpeed));
    if (angle >= kUprightBand) RotateAround(enemy->transform(), pivot, dt * changeAngleBackSpeed);
  }
}

}  // namespace vendaloo
