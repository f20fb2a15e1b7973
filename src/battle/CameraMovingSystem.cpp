/*
 * Points both virtual cameras at the player's character and samples the two characters' positions
 * in each physics step. A move longer than the limit between two samples is a blow-up: BlowUp cuts
 * the character loose at its earlier position, and the match ends through EventManager::EndGame.
 * The camera animator gets "Both" at start and "Player" once the game state becomes Result.
 */
#include "battle/CameraMovingSystem.h"

#include "battle/FighterParts.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/states/Bootstrap.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace vendaloo {

CharacterComponent* CameraMovingSystem::Player() const { return CharacterOf(game->playerPlane.Get()); }

CharacterComponent* CameraMovingSystem::Enemy() const {
  return game->enemiesPlanes.empty() ? nullptr : CharacterOf(game->enemiesPlanes.front().Get());
}

void CameraMovingSystem::OnInit() {
  platform::Time::targetFrameRate = kFightFrameRate;
  CharacterComponent* player = Player();
  platform::Transform* follow = player ? &player->transform() : nullptr;
  if (bothCamera) bothCamera->SetFollow(follow);
  if (playerCamera) playerCamera->SetFollow(follow);
  if (cameraAnimator) cameraAnimator->SetTrigger("Both");
  tovarn::Bootstrap::OnStateChangedEvent.Add(*this, [this](tovarn::EGamestate state) { ShowOnlyPlayer(state); });
  // Both samples start at the real position. Left at the origin, a character standing farther from
  // it than the limit would blow up in the first step.
  if (player) playerPreviousPosition = playerCurrentPosition = player->transform().position();
  if (CharacterComponent* enemy = Enemy()) enemyPreviousPosition = enemyCurrentPosition = enemy->transform().position();
}

void CameraMovingSystem::ShowOnlyPlayer(tovarn::EGamestate state) {
  if (state == tovarn::EGamestate::Result && cameraAnimator) cameraAnimator->SetTrigger("Player");
}

void CameraMovingSystem::OnFixedUpdate() {
  CharacterComponent* player = Player();
  CharacterComponent* enemy = Enemy();
  // Shifted before the new sample is taken, so the distance below is one step's travel. With the
  // limit at 3, going from x = 1 to x = 4.5 is a blow-up, while a move of exactly 3 is not.
  playerPreviousPosition = playerCurrentPosition;
  enemyPreviousPosition = enemyCurrentPosition;
  if (player) playerCurrentPosition = player->transform().position();
  if (enemy) enemyCurrentPosition = enemy->transform().position();
  tovarn::EventManager* events = tovarn::EventManager::Instance();
  if (enemy && glm::distance(enemyCurrentPosition, enemyPreviousPosition) > explosinionDistanceLimit) {
    BlowUp(*enemy, enemyPreviousPosition);
    if (events) events->EndGame(true);
    // The enemy is tested first and this return skips the player's test, so if both jump in the
    // same step the player wins.
    return;
  }
  if (player && glm::distance(playerCurrentPosition, playerPreviousPosition) > explosinionDistanceLimit) {
    BlowUp(*player, playerPreviousPosition);
    if (bothCamera) bothCamera->SetFollow(nullptr);
    if (events) events->EndGame(false);
  }
}

void CameraMovingSystem::BlowUp(CharacterComponent& character, const glm::vec3& previous) {
  platform::GameObject& object = character.gameObject();
  // Joints, parent and the kinematic flag each tie the character to its fighter, so all three are
  // undone. The position is set after unparenting and goes back to the last sample before the
  // jump.
  for (platform::FixedJoint* joint : object.GetComponents<platform::FixedJoint>()) platform::Destroy(joint);
  character.transform().SetParent(nullptr);
  character.transform().SetPosition(previous);
  if (platform::Rigidbody* body = character.Rb()) body->SetIsKinematic(false);
  if (explosion) {
    explosion->transform().SetPosition(previous);
    explosion->Play();
  }
}

}  // namespace vendaloo
