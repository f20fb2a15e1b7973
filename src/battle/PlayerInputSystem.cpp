/*
 * Mouse state becomes the player's direction in MoveDirectionArr slot 0, refreshed every frame.
 * hasStartedMoving holds the state from the frame before, so the flight events and the switch
 * between kinematic and free body happen once per press and once per release.
 */
#include "battle/PlayerInputSystem.h"

#include "battle/FighterParts.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "model/BluePrint.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Joystick.h"

namespace vendaloo {

void PlayerInputSystem::SetPlayerKinematic(bool kinematic) {
  if (CharacterComponent* character = CharacterOf(game->playerPlane.Get()))
    if (platform::Rigidbody* body = character->Rb()) body->SetIsKinematic(kinematic);
}

void PlayerInputSystem::OnUpdate() {
  // Slot 0 exists only after the array has been sized for the fight.
  if (game->MoveDirectionArr.empty()) return;
  tovarn::EventManager* events = tovarn::EventManager::Instance();
  if (platform::Input::GetMouseButton(0)) {
    if (!hasStartedMoving) {
      if (events && game->playerPlane) events->StartVerticalFly(*game->playerPlane);
      SetPlayerKinematic(true);
      hasStartedMoving = true;
    }
    platform::Joystick* joystick = screen ? screen->Joystick() : nullptr;
    game->MoveDirectionArr[0] = joystick ? joystick->Direction() : glm::vec2(0);
    return;
  }
  if (hasStartedMoving) {
    hasStartedMoving = false;
    // The body is freed before the event goes out, so listeners to the end of the flight already
    // find it non-kinematic.
    SetPlayerKinematic(false);
    if (events && game->playerPlane) events->EndVerticalFly(*game->playerPlane);
  }
  game->MoveDirectionArr[0] = glm::vec2(0);
}

}  // namespace vendaloo
