/*
 * The roll is measured afresh from the character's transform in each physics step, so no angle is
 * stored between steps. Input in MoveDirectionArr slot 0 above the threshold tilts the character;
 * weaker input lets it return at a rate proportional to the remaining roll.
 */
#include "battle/RotatingPlayerPlaneSystem.h"

#include <algorithm>
#include <cmath>

#include "battle/FighterParts.h"
#include "framework/records/GameData.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"

namespace vendaloo {

namespace {

float Direction(float value) { return value < 0 ? -1.0f : 1.0f; }

}  // namespace

void RotatingPlayerPlaneSystem::OnInit() {
  CharacterComponent* character = CharacterOf(game->playerPlane.Get());
  if (!character) return;
  // Physics never rolls the pilot; only this system does.
  if (platform::Rigidbody* body = character->Rb())
    body->SetConstraints(body->constraints() | platform::RigidbodyConstraints::FreezeRotationZ);
}

void RotatingPlayerPlaneSystem::OnFixedUpdate() {
  CharacterComponent* character = CharacterOf(game->playerPlane.Get());
  if (!character || game->MoveDirectionArr.empty()) return;
  const float dt = platform::Time::fixedDeltaTime;
  const float x = game->MoveDirectionArr[0].x;
  platform::Transform& transform = character->transform();
  const float angle = RollDegrees(transform.right());
  if (std::abs(x) >= inputTresholdToRotate) {
    float a = -x;
    // Past the limit and pushed further out: turn back towards the limit instead.
    if (std::abs(angle) > maximumDeviation && Direction(a) == Direction(angle)) a = DeltaAngle(angle, maximumDeviation * Direction(a));
    // Normally a is the negated input: x = 1 at speed 15 turns 15 degrees per second clockwise. At
    // a roll of -13 with x = 1, a becomes the way back to -11, which is +2, so it turns back at 30
    // degrees per second.
    transform.SetRotation(ForwardTurn(a * dt * changeAngleSpeed) * transform.rotation());
    return;
  }
  if (std::abs(angle) <= angleTresholdToStartReturnToZero) return;
  // A roll of 10 with a 0.02 step and speed 3 turns by -0.6. The clamp stops a large step or speed
  // from swinging past upright.
  const float turn = std::clamp(-angle * dt * returningToZeroAngleSpeed, -std::abs(angle), std::abs(angle));
  platform::Rigidbody* body = character->Rb();
  // A free body is turned through physics; a kinematic one, or a character without a body, is
  // turned by its transform.
  if (body && !body->isKinematic()) {
    body->MoveRotation(ForwardTurn(turn) * body->rotation());
  } else {
    transform.SetRotation(ForwardTurn(turn) * transform.rotation());
  }
}

}  // namespace vendaloo
