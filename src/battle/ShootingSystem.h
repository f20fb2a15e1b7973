#pragma once
// ShootingSystem: times every gun of every fighter, fires pooled bullets from them and moves the
// bullets in straight horizontal lines; at the end of the fight the bullets are put away.
#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/states/GameSystem.h"
#include "platform/Ref.h"

namespace platform {
class Material;
}  // namespace platform

namespace vendaloo {

class BulletComponent;
class HapticManager;
class IPlayerStats;
class PlaneComponent;

class ShootingSystem : public tovarn::GameSystem,
                       public tovarn::IIniting,
                       public tovarn::IUpdating,
                       public tovarn::IFixedUpdating {
 public:
  // Scene data.
  std::shared_ptr<platform::Material> enemiesMat;
  platform::Ref<HapticManager> hapticManager;

  std::vector<platform::Ref<BulletComponent>> bulletList;
  int bulletCount = 0;  // the player's bullets fired, for the skin rotation

  void RegisterInjections(tovarn::InjectionFields& fields) override;
  void OnInit() override;
  void OnUpdate() override;
  void OnFixedUpdate() override { MoveBullets(); }

  void CountTimeBeforeShoot(PlaneComponent& plane);
  void SpawnBullet(int gunIndex, PlaneComponent& plane);
  void SetGunItemWaitTime(int gunIndex, PlaneComponent& plane);
  void MoveBullets();
  void DeactivateBullet();

 private:
  void Dress(BulletComponent& bullet, const PlaneComponent& plane);
  int EnemyNumber(const PlaneComponent& plane) const;
  // The player's stats scale its own guns only; 1 for enemies and without a registry.
  float PlayerStat(const PlaneComponent& plane, const char* key) const;

  const IPlayerStats* stats = nullptr;
  std::unordered_set<int> gunsWithoutBullet;  // instance ids of the guns already reported
};

}  // namespace vendaloo
