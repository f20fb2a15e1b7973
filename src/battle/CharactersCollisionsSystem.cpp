/*
 * Ends the match and plays the loser's break-up. A character touch and the end-game event both
 * lead to EndGame, which records the outcome, releases the loser and moves the game to the Result
 * state; that state then blocks a second ending. The long effects are routines on RoutineHost:
 * SlowTime runs on unscaled time, while RepeatCrunch and then PreventFlyingAway work in physics
 * steps. These two hold the loser by Ref and test it again after a wait before using it, since the
 * fighter may be gone by then.
 */
#include "battle/CharactersCollisionsSystem.h"

#include <cmath>

#include "battle/FighterParts.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RoutineHost.h"
#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "model/ItemComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"

namespace vendaloo {

namespace {

// A negative result is passed on as it is: the SetLayer calls test for it, so the crunch still
// runs, just without the layer change.
int LoserLayer() {
  const int layer = platform::LayerMask::NameToLayer(CharactersCollisionsSystem::kLoserLayerName);
  if (layer < 0)
    platform::Log::Error(std::string("CharactersCollisionsSystem: no layer named \"") +
                         CharactersCollisionsSystem::kLoserLayerName + "\"; the loser's parts keep theirs");
  return layer;
}

}  // namespace

void CharactersCollisionsSystem::OnInit() {
  tovarn::EventManager* events = tovarn::EventManager::Instance();
  if (!events) return;
  events->OnActivateCollisionWithCharacter.Add(*this, [this](int index) { OnCharacterCollided(index); });
  events->OnEndGameAction.Add(*this, [this](bool status) { EndGame(status); });
}

// With the defaults, 0.4 / 1 * 50 is 20, the floor keeps 20 and the added one makes 21 rounds,
// which is 42 physics steps. speedMaxOnDestroyAbs is a divisor here and must not be 0.
int CharactersCollisionsSystem::CrunchRounds() const {
  // The small margin keeps 0.4 / 1 * 50 at 20, not 19.99.
  return static_cast<int>(std::floor(maxBallPenetration / speedMaxOnDestroyAbs * 50 + 1e-4f)) + 1;
}

void CharactersCollisionsSystem::OnCharacterCollided(int index) {
  // Index 0 is the player and 1 the first enemy; a touch on another fighter's character does not
  // decide the match.
  if (index != 0 && index != 1) return;
  EndGame(index == 1);
  // Reached even when EndGame returned early. The signal pointer used below is set in
  // BallSignalsInjectionSystem::OnInit, which must have run before the first touch.
  game->isOver = true;
  // No more damage colours, numbers or impact vibrations.
  game->BallSignals.BallReceivedDamageSignal->RemoveAllListeners();
}

void CharactersCollisionsSystem::EndGame(bool status) {
  // The first ending counts: a later touch or blow-up finds the state at Result and can no longer
  // change game->win.
  if (tovarn::Bootstrap::GetCurrentGamestate() == tovarn::EGamestate::Result) return;
  game->win = status;
  PlaneComponent* loser =
      status ? (game->enemiesPlanes.empty() ? nullptr : game->enemiesPlanes.front().Get()) : game->playerPlane.Get();
  // Without a loser or its character the break-up is skipped, but the match still goes on to the
  // result.
  if (CharacterComponent* character = CharacterOf(loser)) {
    LoserAnim(*character);
    LoserVFX(*character);
  }
  GoToResult();
}

void CharactersCollisionsSystem::GoToResult() {
  // On the scene's host: the show goes on after this state has been left.
  tovarn::RoutineHost::Run(SlowTime(2, 0.01f));
  // The state changes before PreparingToResult is raised, so that event is sent with the change
  // already requested.
  tovarn::Bootstrap::ChangeGameState(tovarn::EGamestate::Result);
  if (tovarn::EventManager* events = tovarn::EventManager::Instance()) events->PreparingToResult();
}

void CharactersCollisionsSystem::LoserAnim(CharacterComponent& character) {
  // The character's plane index tells whether the player's fighter lost; in the other case the
  // first enemy is taken.
  PlaneComponent* loser = game->playerPlane && game->playerPlane->planeIndex == character.PlaneIndex()
                              ? game->playerPlane.Get()
                              : (game->enemiesPlanes.empty() ? nullptr : game->enemiesPlanes.front().Get());
  character.EnableRagdoll();
  if (loser) tovarn::RoutineHost::Run(RepeatCrunch(platform::Ref<PlaneComponent>(loser)));
}

void CharactersCollisionsSystem::LoserVFX(CharacterComponent& character) {
  if (tovarn::EventManager* events = tovarn::EventManager::Instance())
    events->SpawnVFX(&character.transform(), tovarn::EVFXType::Explosion, true);
}

// Frees one body and gives it a set velocity. The crunch calls this repeatedly for the same body,
// which works because the velocity is overwritten and not added up. A zero direction stops the
// body and leaves it to gravity.
void CharactersCollisionsSystem::DoPhysicsStuff(platform::Rigidbody* body, int layer,
                                                const glm::vec3& direction) const {
  if (!body) return;
  body->SetIsKinematic(false);
  // The scattered parts stay in the fight's plane, whatever pushes them apart.
  body->SetConstraints(body->constraints() | platform::RigidbodyConstraints::FreezePositionZ);
  body->SetVelocity(direction * speedMaxOnDestroyAbs);
  if (layer >= 0) body->gameObject().SetLayer(layer);
  body->SetUseGravity(true);
  for (platform::FixedJoint* joint : body->gameObject().GetComponents<platform::FixedJoint>()) platform::Destroy(joint);
}

// Gives a unit vector from the character to the part: a part at (3, 4, 0) from the centre yields
// (0.6, 0.8, 0). The centre is the character's body, or its transform if it has none.
glm::vec3 CharactersCollisionsSystem::Outward(const CharacterComponent& character, platform::Rigidbody* body) const {
  if (!body) return glm::vec3(0);
  const platform::Rigidbody* own = const_cast<CharacterComponent&>(character).Rb();
  const glm::vec3 centre = own ? own->position() : character.transform().position();
  return SafeNormalize(body->position() - centre);
}

// Pushes either the balls or the other spawned parts. A fighter without a character has no centre
// to push from, so its parts get zero velocity.
void CharactersCollisionsSystem::PushParts(PlaneComponent& loser, int layer, bool balls) {
  CharacterComponent* character = CharacterOf(&loser);
  if (balls) {
    for (const auto& ball : loser.ballsComponents)
      if (ball) DoPhysicsStuff(ball->Rb(), layer, character ? Outward(*character, ball->Rb()) : glm::vec3(0));
    return;
  }
  for (const auto& part : loser.spawningObjectComponents)
    if (part) DoPhysicsStuff(part->Rb(), layer, character ? Outward(*character, part->Rb()) : glm::vec3(0));
}

// The Ref is taken by value so that it lives in the coroutine's frame across the waits. All balls
// are released at rest before the first round pushes the parts.
platform::Routine CharactersCollisionsSystem::RepeatCrunch(platform::Ref<PlaneComponent> loser) {
  const int layer = LoserLayer();
  if (!loser) co_return;
  for (const auto& ball : loser->ballsComponents)
    if (ball) DoPhysicsStuff(ball->Rb(), layer, glm::vec3(0));
  for (int n = CrunchRounds(); n > 0; --n) {
    if (!loser) co_return;
    // Parts and balls are pushed in alternate physics steps, so each group moves for a step before
    // the other's velocity is set again.
    PushParts(*loser, layer, false);
    co_await platform::WaitFixedStep();
    if (!loser) co_return;
    PushParts(*loser, layer, true);
    co_await platform::WaitFixedStep();
  }
  co_await PreventFlyingAway(loser, layer);
}

// Finishes the crunch: items are released first, then one step later the parts are pushed once
// more and the character is stopped and released.
platform::Routine CharactersCollisionsSystem::PreventFlyingAway(platform::Ref<PlaneComponent> loser, int layer) {
  co_await platform::WaitFixedStep();
  if (!loser) co_return;
  CharacterComponent* character = CharacterOf(loser.Get());
  for (const auto& item : loser->itemsComponents) {
    if (!item) continue;
    platform::Rigidbody* body = item->GetComponent<platform::Rigidbody>();
    if (body) DoPhysicsStuff(body, layer, character ? Outward(*character, body) : glm::vec3(0));
  }
  co_await platform::WaitFixedStep();
  if (!loser) co_return;
  PushParts(*loser, layer, false);
  // Looked up again because the character may have been destroyed during the wait.
  character = CharacterOf(loser.Get());
  if (!character) co_return;
  DoPhysicsStuff(character->Rb(), layer, glm::vec3(0));
  // DoPhysicsStuff returns early for a character without a body, so the layer is set here as well.
  if (layer >= 0) character->gameObject().SetLayer(layer);
}

platform::Routine CharactersCollisionsSystem::SlowTime(float duration, float factor) {
  // Whatever ends the routine (its end, or a reload during the slow motion) gives time back.
  struct RestoreTime {
    float step;
    ~RestoreTime() {
      platform::Time::timeScale = 1;
      platform::Time::fixedDeltaTime = step;
    }
  };
  // Saves the normal physics step before the loop changes it.
  const RestoreTime restore{platform::Time::fixedDeltaTime};
  // Camera and player are copied into the coroutine's frame, so nothing after the first wait reads
  // the system's members.
  const platform::Ref<platform::MultiTargetCamera> camera = _mainCamMultiTarget;
  const platform::Ref<PlaneComponent> player = game->playerPlane;
  const double start = platform::Time::unscaledTime;
  for (;;) {
    // Measured in unscaled time; scaled time would itself be slowed by this routine and stretch
    // the duration.
    const float elapsed = static_cast<float>(platform::Time::unscaledTime - start);
    if (elapsed >= duration) break;
    const float progress = elapsed / duration;
    // The cube keeps time slow for long and brings it back late. For 2 s and a factor of 0.01, at
    // 1 s progress is 0.5, its cube 0.125, and the scale about 0.134.
    platform::Time::timeScale = glm::mix(factor, 1.0f, progress * progress * progress);
    // Shrinking the step with the time scale keeps physics stepping at its usual real-time rate
    // during slow motion. It is derived from the saved step, since scaling the current one would
    // compound each frame.
    platform::Time::fixedDeltaTime = restore.step * platform::Time::timeScale;
    co_await platform::NextFrame();
  }
  // Once time is normal again the view narrows to the player's character, or to no target if that
  // is gone.
  if (camera) {
    camera->ClearTargets();
    if (CharacterComponent* character = CharacterOf(player.Get())) camera->AddTarget(character->transform());
  }
}

}  // namespace vendaloo
