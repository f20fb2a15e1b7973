/*
 * Takes a ball apart when its health reaches zero. OnZeroHealth first detaches it from its
 * fighter, its children and its contacts, and only then raises the events that bring the fragments
 * and the explosion effect. The ball is hidden at once but stays active until DisableLater has
 * waited timeToDisable, since the effects hang on it.
 */
#include "battle/BallDestroySystem.h"

#include <vector>

#include "framework/events/EventManager.h"
#include "framework/events/GameSignals.h"
#include "model/BallComponent.h"
#include "model/BallHealthComponent.h"
#include "model/PlaneComponent.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Signals.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace vendaloo {

namespace {

void DropChildren(platform::Transform& ball) {
  // A copy, because freeing a child changes the list being walked.
  const std::vector<platform::Transform*> children = ball.children();
  for (platform::Transform* child : children) {
    child->SetParent(nullptr, true);
    if (auto* body = child->gameObject().GetComponent<platform::Rigidbody>()) {
      body->WakeUp();
      body->SetUseGravity(true);
      body->SetIsKinematic(false);
    }
  }
}

// The burst's effects are children of the ball; freed, they finish playing after it is gone.
void ReleaseEffects(platform::Transform& ball) {
  const std::vector<platform::Transform*> children = ball.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if ((*child)->gameObject().GetComponent<platform::ParticleSystem>()) (*child)->SetParent(nullptr, true);
}

}  // namespace

void BallDestroySystem::OnInit() {
  platform::SignalHub::Get<tovarn::BallReachedZeroHPSignal>().AddListener(*this, [this](BallHealthComponent* health) {
    if (health) OnZeroHealth(*health);
  });
}

void BallDestroySystem::OnZeroHealth(BallHealthComponent& health) {
  auto* ball = health.GetComponent<BallComponent>();
  if (!ball) {
    platform::Log::Error("BallDestroySystem: \"" + health.gameObject().name + "\" has health but no BallComponent");
    return;
  }
  // After a win the hover hangs the balls on the character, so the fighter is the nearest above
  // the ball, not its parent.
  PlaneComponent* plane = ball->GetComponentInParent<PlaneComponent>();
  if (plane) {
    // Done before CheckBalls is raised, so a listener that goes through the fighter's balls no
    // longer meets this one.
    plane->RemoveBall(*ball);
  } else {
    platform::Log::Error("BallDestroySystem: ball \"" + ball->gameObject().name +
                         "\" is under no fighter; it bursts without leaving one");
  }
  platform::Transform& transform = ball->transform();
  // Has to come before SpawnVFX: it frees every child, so an effect already hanging on the ball
  // would be cut loose along with the details.
  DropChildren(transform);
  ball->ClearContacts();
  // The fighter's own index is preferred; a ball under no fighter falls back on the one it
  // carries, so its burst still gets an index for fragments and effect.
  const int planeIndex = plane ? plane->planeIndex : ball->PlaneIndex();
  const glm::vec3 position = transform.position();
  tovarn::EventManager* events = tovarn::EventManager::Instance();
  if (events) {
    events->CheckBalls(planeIndex, position);
    events->SpawnVFX(&transform,
                     planeIndex == 0 ? tovarn::EVFXType::PlayerBallExplosion : tovarn::EVFXType::EnemieBallExplosion,
                     true);
  }
  ball->StartGoingToRemove();
  if (auto* renderer = ball->GetComponent<platform::MeshRenderer>()) renderer->SetEnabled(false);
  if (ball->OnExplosion) ball->OnExplosion(position);
  // A ball that is already inactive in the scene needs no timed switch-off, so no routine is
  // started for it.
  if (ball->gameObject().activeInHierarchy()) StartRoutine(DisableLater(platform::Ref<BallComponent>(ball)));
}

platform::Routine BallDestroySystem::DisableLater(platform::Ref<BallComponent> ball) {
  co_await platform::WaitSeconds(timeToDisable);
  // The ball may be gone by the end of the wait, so the reference is tested before use.
  if (!ball) co_return;
  ReleaseEffects(ball->transform());
  ball->gameObject().SetActive(false);
}

}  // namespace vendaloo
