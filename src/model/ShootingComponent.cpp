/*
 * Fills the pool for the gun's bullet at start, then serves a shot in two independent steps:
 * placing a bullet the caller hands in, and showing the shot.
 */
#include "model/ShootingComponent.h"

#include "framework/pooling/PoolingSystem.h"
#include "model/BulletComponent.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"

namespace vendaloo {

void ShootingComponent::Start() { CreateBulletPool(); }

void ShootingComponent::CreateBulletPool() const {
  if (bulletPrefab) tovarn::PoolingSystem::InitPool(*bulletPrefab, kBulletPoolSize, false, kBulletPoolBackSeconds);
}

void ShootingComponent::SpawnBullet(BulletComponent& bullet) {
  const glm::vec3 muzzle = shootingPoint ? shootingPoint->position() : transform().position();
  // Only the position is set here; a muzzle at (3, 2, 0.5) puts the bullet at (3, 2, 0).
  bullet.transform().SetPosition({muzzle.x, muzzle.y, 0});
}

void ShootingComponent::PlayFire() {
  if (_animator) _animator->SetTrigger("Fire");
  if (_fireVFX) _fireVFX->Play();
}

}  // namespace vendaloo
