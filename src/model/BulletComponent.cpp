/*
 * Carries a bullet from firing to being put away. Init starts the lifetime timer, a trigger
 * contact picks a hit box or a ball as the target, and Hit darkens the bullet and swaps the long
 * timer for a short one. Both timers share one handle, so a single routine decides when the object
 * is deactivated.
 */
#include "model/BulletComponent.h"

#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "model/HapticManager.h"
#include "model/HitBoxComponent.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace vendaloo {

void BulletComponent::Awake() { Rb = GetComponent<platform::Rigidbody>(); }

void BulletComponent::Init(float bulletSpeed, HapticManager* haptics) {
  speed = bulletSpeed;
  hapticManager = haptics;
  // A timer left from the previous flight would put the reused bullet away too early.
  if (lifetime_.IsRunning()) StopRoutine(lifetime_);
  lifetime_ = StartRoutine(DeactivateAfter(dstryTime));
}

void BulletComponent::SetMaterial(const std::vector<std::shared_ptr<platform::Material>>& materials) {
  if (materials.empty()) return;
  if (auto* renderer = GetComponentInChildren<platform::MeshRenderer>(true)) renderer->sharedMaterials = materials;
}

void BulletComponent::SetMesh(const std::shared_ptr<platform::Mesh>& mesh) {
  if (!mesh) return;
  if (auto* filter = GetComponentInChildren<platform::MeshFilter>(true)) filter->sharedMesh = mesh;
}

void BulletComponent::SetStartTrail() {
  if (auto* renderer = GetComponentInChildren<platform::MeshRenderer>(true)) renderer->SetEnabled(true);
  if (!trailRenderer) return;
  trailRenderer->time = startTrailRenderTime;
  // Points left from the last flight would otherwise draw a streak to the new start.
  trailRenderer->Clear();
  trailRenderer->SetEnabled(true);
  trailRenderer->emitting = true;
}

void BulletComponent::SwitchOffTrail() {
  if (auto* renderer = GetComponentInChildren<platform::MeshRenderer>(true)) renderer->SetEnabled(false);
  if (!trailRenderer) return;
  trailRenderer->emitting = false;
  trailRenderer->Clear();
  trailRenderer->SetEnabled(false);
}

void BulletComponent::DestroyPls() { gameObject().SetActive(false); }

platform::Routine BulletComponent::DeactivateAfter(float seconds) {
  co_await platform::WaitSeconds(seconds);
  DestroyPls();
}

void BulletComponent::OnTriggerEnter(platform::Collider& other) {
  // The collider goes off with the first hit; later contacts of the same step are not hits.
  if (!collider || !collider->enabled()) return;
  platform::GameObject& object = other.gameObject();
  if (HitBoxComponent::IsLayer(object, hitBoxLayer)) {
    if (auto* hitBox = object.GetComponent<HitBoxComponent>()) {
      // The shooter's own pilot is passed through. The test is plain equality, so a bullet of
      // fighter 1 stops at the pilot of fighter 2 although it flies through that fighter's balls.
      if (hitBox->characterComponent && hitBox->characterComponent->PlaneIndex() == planeIndex) return;
      hitBox->ActivateContact(planeIndex);
      Hit();
      return;
    }
  }
  if (!HitBoxComponent::IsLayer(object, ballLayer)) return;
  auto* ball = object.GetComponent<BallComponent>();
  if (!ball) return;
  // Only the player's side and the enemies' side hurt each other.
  if ((ball->PlaneIndex() == 0) == (planeIndex == 0)) return;
  ball->AddDamage(damage);
  Hit();
}

void BulletComponent::Hit() {
  if (hapticManager) hapticManager->VibrateShort();
  SwitchOffTrail();
  // This also blocks further hits through the check in OnTriggerEnter. Init does not undo it, so
  // the collider must be enabled before a reused bullet can hit again.
  collider->SetEnabled(false);
  // An object that is already inactive needs no put-away timer.
  if (!gameObject().activeInHierarchy()) return;
  if (lifetime_.IsRunning()) StopRoutine(lifetime_);
  lifetime_ = StartRoutine(DeactivateAfter(setActivateFalseTime));
}

}  // namespace vendaloo
