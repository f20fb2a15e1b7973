/*
 * Rebuilds the camera's target list at fight start: old targets are cleared first, then each plane
 * that has a character adds that character's transform.
 */
#include "battle/CameraMultiTargetingSystem.h"

#include "battle/FighterParts.h"
#include "framework/records/GameData.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/camera/MultiTargetCamera.h"

namespace vendaloo {

void CameraMultiTargetingSystem::OnInit() {
  if (!_cameraMultiTarget) return;
  _cameraMultiTarget->ClearTargets();
  for (const auto& plane : game->allPlanes)
    if (CharacterComponent* character = CharacterOf(plane.Get())) _cameraMultiTarget->AddTarget(character->transform());
}

}  // namespace vendaloo
