/*
 * Each fighter is given the index by which the movement step finds its direction, and the
 * direction array is sized to match. It has to run before the systems that read or write those
 * slots.
 */
#include "battle/PrepareMovingSystem.h"

#include "battle/FighterElements.h"
#include "framework/records/GameData.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"

namespace vendaloo {

void PrepareMovingSystem::OnInit() {
  // Three enemies give four slots. An empty enemy entry still uses up its number, so slot i + 1
  // keeps matching entry i.
  game->MoveDirectionArr.assign(game->enemiesPlanes.size() + 1, glm::vec2(0.0f));
  if (game->playerPlane) Number(*game->playerPlane, 0);
  for (size_t i = 0; i < game->enemiesPlanes.size(); ++i)
    if (const auto& enemy = game->enemiesPlanes[i]) Number(*enemy, static_cast<int>(i) + 1);
}

void PrepareMovingSystem::Number(PlaneComponent& plane, int index) {
  plane.planeIndex = index;
  if (plane.characterComponent) plane.characterComponent->SetPlaneIndex(index);
  for (PlaneElementComponent* element : ElementSet(plane)) {
    element->SetPlane(&plane);
    element->SetPlaneIndex(index);
  }
}

}  // namespace vendaloo
