/*
 * A routine started at init waits, then on a win gathers the player's balls and spawned parts
 * under the character and tweens the character alone, so the assembly moves as one through its
 * parent. The camera's targets are cleared after the same delay, won or lost.
 */
#include "battle/MovingPlayerPlaneSystem.h"

#include "battle/FighterParts.h"
#include "framework/records/GameData.h"
#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

namespace vendaloo {

void MovingPlayerPlaneSystem::OnInit() { StartRoutine(AfterDelay()); }

platform::Routine MovingPlayerPlaneSystem::AfterDelay() {
  co_await platform::WaitSeconds(animDelay);
  // The win flag is read after the wait, so a value set during the delay still counts.
  if (game->win) Hover();
  if (_cameraMultiTarget) _cameraMultiTarget->ClearTargets();
}

void MovingPlayerPlaneSystem::Hover() {
  PlaneComponent* plane = game->playerPlane.Get();
  CharacterComponent* character = CharacterOf(plane);
  if (!character) return;
  auto stiffen = [character](PlaneElementComponent* element) {
    // The character may itself be in these lists; it must not become its own parent.
    if (!element || element == character) return;
    if (platform::Rigidbody* body = element->Rb()) body->SetIsKinematic(true);
    element->transform().SetParent(&character->transform());
  };
  for (const auto& ball : plane->ballsComponents) stiffen(ball.Get());
  for (const auto& part : plane->spawningObjectComponents) stiffen(part.Get());
  if (platform::Rigidbody* body = character->Rb()) body->SetIsKinematic(true);
  // From a height of 2 with the defaults it rises to 2.6 in 1.2 seconds, sinks back in another
  // 1.2, and repeats without end.
  platform::Tween::MoveY(character->transform(), character->transform().position().y + amplitude, period)
      .SetEase(platform::Ease::InOutSine)
      .SetLoops(-1, platform::LoopType::Yoyo);
}

}  // namespace vendaloo
