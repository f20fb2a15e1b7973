#pragma once
// ShootingComponent: the gun of a gun detail, listed in its fighter's shooting parts. The fight
// times it and takes its bullets from the pool; the gun places them at its muzzle and shows the
// shot.
#include "framework/events/Event.h"
#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace platform {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace platform

namespace vendaloo {

class BulletComponent;

class ShootingComponent : public platform::Component {
 public:
  // How many copies of a bullet the pool keeps, and when a handed-out copy is taken back.
  static constexpr int kBulletPoolSize = 100;
  static constexpr float kBulletPoolBackSeconds = 14;

  const platform::Prefab* bulletPrefab = nullptr;
  platform::Ref<platform::ParticleSystem> _fireVFX;
  platform::Ref<platform::Animator> _animator;
  platform::Ref<platform::Transform> shootingPoint;  // the muzzle; the gun itself when unset
  float waitTime = 0.6f;
  float bulletSpeed = 16;
  float passedAfterShootTime = 0;
  // +1 fires along the gun's right axis, -1 against it.
  float direction = 1;
  tovarn::Event<> OnShot;

  float WaitTime() const { return waitTime; }
  float BulletSpeed() const { return bulletSpeed; }
  const platform::Prefab* BulletPrefab() const { return bulletPrefab; }

  void Start() override;
  virtual void DoShot() { OnShot.Invoke(); }
  // Puts the bullet at the muzzle, in the fight's plane.
  void SpawnBullet(BulletComponent& bullet);
  void PlayFire();

 protected:
  void CreateBulletPool() const;
};

}  // namespace vendaloo
