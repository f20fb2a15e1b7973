/*
 * Movement is split over two ticks: the frame update samples the press, and the physics step turns
 * the directions in the shared MoveDirectionArr into position changes written straight to each
 * character's transform. A fighter finds its slot in that array by planeIndex, so the fighters
 * must be numbered before the first step. Separately, gravity is switched on under a fighter's
 * parts root for the player at init, under the root passed when a vertical flight ends, and for
 * all fighters when the result is being prepared.
 */
#include "battle/MovingBaseSystem.h"

#include "battle/FighterParts.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

namespace vendaloo {

void MovingBaseSystem::SwitchOnGravityUnder(platform::Transform& root) {
  for (PlaneElementComponent* element : ElementsUnder(root)) element->SwitchOnGravity();
}

void MovingBaseSystem::OnInit() {
  if (game->playerPlane) SwitchOnGravityUnder(PartsRoot(*game->playerPlane));
  tovarn::EventManager* events = tovarn::EventManager::Instance();
  if (!events) return;
  events->OnEndVerticalFly.Add(*this, [](platform::Transform* root) {
    if (root) SwitchOnGravityUnder(*root);
  });
  events->OnPreparingToResult.Add(*this, [this] {
    for (const auto& plane : game->allPlanes)
      if (plane) SwitchOnGravityUnder(PartsRoot(*plane));
  });
}

// Kept in a field because physics steps do not run one to one with frames; a step uses the latest
// sampled press.
void MovingBaseSystem::OnUpdate() { playerPressed = platform::Input::GetMouseButton(0); }

void MovingBaseSystem::OnFixedUpdate() {
  if (game->isOver) return;
  for (const auto& plane : game->allPlanes) {
    if (!plane) continue;
    const int index = plane->planeIndex;
    if (index < 0 || index >= static_cast<int>(game->MoveDirectionArr.size())) continue;
    CharacterComponent* character = CharacterOf(plane.Get());
    if (!character) continue;
    glm::vec2& input = game->MoveDirectionArr[static_cast<size_t>(index)];
    // input is a reference, so the cut is stored in the shared array and Move reads it from there.
    // With the default 1.5, a character 1.4 above the ground has an input of -0.5 turned to 0,
    // while +0.5 still lifts it.
    if (dstToGroundToNotMoveDown > character->transform().position().y - groundYPosition && input.y < 0) input.y = 0;
    if (index == 0 && !playerPressed) continue;
    Move(*plane, index);
  }
}

void MovingBaseSystem::Move(PlaneComponent& plane, int index) {
  CharacterComponent& character = *plane.characterComponent;
  const tovarn::Properties& properties = config->Properties();
  const glm::vec2 input = game->MoveDirectionArr[static_cast<size_t>(index)];
  const float multiplier = plane.planeSpeedMultiplier * plane.spawnBulletsSpeedMultiplier;
  const float dt = platform::Time::fixedDeltaTime;
  platform::Transform& body = character.transform();
  if (character.wasCheckedVertical)
    body.SetPosition(body.position() + glm::vec3(0, input.y * properties.CommonVerticalSpeed() * multiplier * dt, 0));
  // Each axis has its own permission. This position is read after the vertical change was stored,
  // so a diagonal input keeps both parts.
  if (character.wasCheckedHorisontal)
    body.SetPosition(body.position() + glm::vec3(input.x * properties.CommonHorisontalSpeed() * multiplier * dt, 0, 0));
}

}  // namespace vendaloo
