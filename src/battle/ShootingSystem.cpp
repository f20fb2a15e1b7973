/*
 * Gun timers run in the frame update, and a gun that is due goes through SpawnBullet, which takes
 * an object from the pool, sets it up and enters it in bulletList. The physics step then moves the
 * active bullets of that list. Inactive bullets stay listed, ready for the pool to hand them out
 * again, and when the result is being prepared all of them are deactivated. The player's stats
 * enter as factors on fire rate and damage.
 */
#include "battle/ShootingSystem.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>

#include "battle/FighterParts.h"
#include "framework/events/EventManager.h"
#include "framework/pooling/PoolingSystem.h"
#include "framework/records/GameData.h"
#include "model/BulletComponent.h"
#include "model/HapticManager.h"
#include "model/PlaneComponent.h"
#include "model/PlayerStats.h"
#include "model/ShootingComponent.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"

namespace vendaloo {

void ShootingSystem::RegisterInjections(tovarn::InjectionFields& fields) {
  GameSystem::RegisterInjections(fields);
  fields(stats);
}

float ShootingSystem::PlayerStat(const PlaneComponent& plane, const char* key) const {
  return &plane == game->playerPlane.Get() ? PlayerModifier(stats, key) : 1.0f;
}

void ShootingSystem::OnInit() {
  for (const auto& plane : game->allPlanes) {
    if (!plane) continue;
    // Timers start from zero, so a gun waits out its interval before the first shot.
    for (const auto& gun : plane->shootingComponents)
      if (gun) gun->passedAfterShootTime = 0;
  }
  tovarn::EventManager* events = tovarn::EventManager::Instance();
  if (!events) return;
  events->OnPreparingToResult.Add(*this, [this] { DeactivateBullet(); });
}

void ShootingSystem::OnUpdate() {
  if (game->playerPlane) CountTimeBeforeShoot(*game->playerPlane);
  for (const auto& enemy : game->enemiesPlanes)
    if (enemy) CountTimeBeforeShoot(*enemy);
}

void ShootingSystem::CountTimeBeforeShoot(PlaneComponent& plane) {
  // The fire rate stat shortens the gun timer; it never speeds the fighter up.
  const float fireRate = plane.spawnBulletsSpeedMultiplier * PlayerStat(plane, kFireRateStat);
  for (size_t k = 0; k < plane.shootingComponents.size(); ++k) {
    // A gun that burst with its ball has nothing left to time.
    ShootingComponent* gun = plane.shootingComponents[k].Get();
    if (!gun) continue;
    // The elapsed time is scaled, not the wait: with waitTime 2 and a rate of 2 the gun is due
    // once 1 second has been counted. A change of rate therefore also acts on time already
    // counted.
    if (gun->waitTime > gun->passedAfterShootTime * fireRate) {
      gun->passedAfterShootTime += platform::Time::deltaTime;
    } else {
      SpawnBullet(static_cast<int>(k), plane);
    }
  }
}

// Starts the gun's wait over without firing; an index out of range or an empty gun entry is
// ignored.
void ShootingSystem::SetGunItemWaitTime(int gunIndex, PlaneComponent& plane) {
  if (gunIndex < 0 || gunIndex >= static_cast<int>(plane.shootingComponents.size())) return;
  if (ShootingComponent* gun = plane.shootingComponents[static_cast<size_t>(gunIndex)].Get())
    gun->passedAfterShootTime = 0;
}

void ShootingSystem::SpawnBullet(int gunIndex, PlaneComponent& plane) {
  if (gunIndex < 0 || gunIndex >= static_cast<int>(plane.shootingComponents.size())) return;
  ShootingComponent* gun = plane.shootingComponents[static_cast<size_t>(gunIndex)].Get();
  if (!gun) return;
  // Reset before the early returns below, so a gun that cannot produce a bullet waits a full
  // interval again instead of retrying every frame.
  gun->passedAfterShootTime = 0;
  gun->DoShot();
  const platform::Prefab* prefab = gun->BulletPrefab();
  if (!prefab) {
    // Said once a gun: it keeps its timer and fire effects, without a bullet.
    if (gunsWithoutBullet.insert(gun->GetInstanceID()).second)
      platform::Log::Error("ShootingSystem: the gun \"" + gun->gameObject().name + "\" of \"" +
                           plane.gameObject().name + "\" has no bullet template (bulletPrefab); it fires nothing");
    return;
  }
  // Dropping the height and normalizing again keeps the speed independent of the tilt: a gun
  // rolled by 30 degrees points along (0.87, 0.5, 0), but its bullet still flies along (1, 0, 0).
  glm::vec3 direction = gun->transform().right() * gun->direction;
  direction.y = 0;
  // A gun whose right axis points straight up or down has no horizontal line to fire along.
  direction = SafeNormalize(direction);
  if (direction == glm::vec3(0)) return;

  // The pool for a bullet template is created at its first shot.
  if (!tovarn::PoolingSystem::HasPool(prefab->name())) tovarn::PoolingSystem::InitPool(*prefab, 1, false, 0);
  platform::GameObject& object = tovarn::PoolingSystem::GetObject(*prefab);
  auto* bullet = object.GetComponent<BulletComponent>();
  if (!bullet) {
    platform::Log::Error("ShootingSystem: the bullet template \"" + prefab->name() + "\" has no BulletComponent");
    // The object was already taken from the pool, so it has to go back before leaving.
    tovarn::PoolingSystem::Pool(object);
    return;
  }
  const platform::Ref<BulletComponent> ref(bullet);
  // The pool can hand out a bullet that is already listed. A second entry would make MoveBullets
  // move it twice per step.
  if (std::find(bulletList.begin(), bulletList.end(), ref) == bulletList.end()) bulletList.push_back(ref);

  // The trail is off before the object wakes and starts only as the last step, so the setup in
  // between leaves no streak.
  bullet->SwitchOffTrail();
  object.SetActive(true);
  bullet->Init(plane.speedOfBulletsMultiplier * gun->BulletSpeed(), hapticManager.Get());
  // The two factors multiply: a fighter multiplier of 1.5 and a player stat of 1.2 pass on 1.8.
  // For enemies the stat is 1.
  bullet->MultiplyDamage(plane.bulletDamageMultiplier * PlayerStat(plane, kDamageStat));
  bullet->speedDirection = direction;
  // The trigger is long along the flight, so one step never carries it past a ball.
  object.transform().SetRotation(glm::rotation(glm::vec3(1, 0, 0), direction));
  if (bullet->collider) bullet->collider->SetEnabled(true);
  Dress(*bullet, plane);
  gun->PlayFire();
  gun->SpawnBullet(*bullet);
  bullet->SetStartTrail();
}

// Gives the same numbers as PrepareMovingSystem, position in the list plus one; a plane not in the
// list falls back on its stored index.
int ShootingSystem::EnemyNumber(const PlaneComponent& plane) const {
  for (size_t i = 0; i < game->enemiesPlanes.size(); ++i)
    if (game->enemiesPlanes[i].Get() == &plane) return static_cast<int>(i) + 1;
  return plane.planeIndex;
}

void ShootingSystem::Dress(BulletComponent& bullet, const PlaneComponent& plane) {
  // Enemy bullets return before the counter, so they do not disturb the player's sequence of
  // looks.
  if (&plane != game->playerPlane.Get()) {
    bullet.planeIndex = EnemyNumber(plane);
    if (bullet.updateMaterial && enemiesMat) bullet.SetMaterial({enemiesMat});
    return;
  }
  bullet.planeIndex = 0;
  // The main look counts as one, so the divisor is at least 1. With two secondary materials the
  // bullets cycle through main, first, second, main.
  const size_t looks = game->seconPlayerMat.size() + 1;
  const size_t look = static_cast<size_t>(bulletCount) % looks;
  ++bulletCount;
  if (look == 0) {
    if (bullet.updateMaterial) bullet.SetMaterial(game->playersMat);
    bullet.SetMesh(game->playerMesh);
    return;
  }
  if (bullet.updateMaterial) bullet.SetMaterial(game->seconPlayerMat[look - 1]);
  // There may be fewer secondary meshes than materials; a look without one changes only the
  // material.
  if (look - 1 < game->secondaryMesh.size()) bullet.SetMesh(game->secondaryMesh[look - 1]);
}

void ShootingSystem::MoveBullets() {
  // References to destroyed bullets go first, because the loop below dereferences each entry
  // without a check.
  std::erase_if(bulletList, [](const platform::Ref<BulletComponent>& bullet) { return !bullet; });
  const float dt = platform::Time::fixedDeltaTime;
  for (const auto& bullet : bulletList) {
    // Bullets put away are skipped but not removed, since they may be fired again.
    if (!bullet->gameObject().activeInHierarchy()) continue;
    platform::Transform& transform = bullet->transform();
    transform.SetPosition(transform.position() + bullet->speedDirection * bullet->speed * dt);
  }
}

void ShootingSystem::DeactivateBullet() {
  for (const auto& bullet : bulletList)
    if (bullet) bullet->gameObject().SetActive(false);
}

}  // namespace vendaloo
