// Guns and bullets: timers, bursts, pools, flight and hits.
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "battle/CharactersCollisionsSystem.h"
#include "battle/PrepareMovingSystem.h"
#include "battle/ShootingSystem.h"
#include "model/GunItemComponent.h"
#include "model/MultiShootingComponent.h"
#include "model/ShootingComponent.h"
#include "platform/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace vendaloo::testing {
namespace {

// Sets up a player at the origin and an enemy 6 units to its right, numbers them 0 and 1, and only
// then adds the shooting, because bullets carry their fighter's number. Tests hang guns on a
// fighter with AddGun and either let OnUpdate run the timers or call SpawnBullet with a gun's
// index. Flight is stepped by hand: MoveBullets moves the bullets and Frames lets the rest of the
// world, hits included, catch up.
class ShootingTest : public FightTest {
 protected:
  ShootingTest() {
    MakeFighter("Player", {0, 0, 0}, false, 1);
    MakeFighter("Enemy", {6, 0, 0}, true, 1);
    AddSystem<PrepareMovingSystem>().OnInit();
    shooting = &AddSystem<ShootingSystem>();
  }

  template <class Gun = ShootingComponent>
  Gun& AddGun(PlaneComponent& plane, glm::vec3 at, float rollDegrees = 0, const platform::Prefab* bullet = nullptr) {
    platform::GameObject& object = platform::CreateGameObject("Gun", &plane.transform());
    object.transform().SetPosition(at);
    // The roll about z sets the firing side: 0 fires towards +x, 180 towards -x as the enemy
    // needs, and 90 points straight up.
    object.transform().SetRotation(glm::angleAxis(glm::radians(rollDegrees), glm::vec3(0, 0, 1)));
    object.AddComponent<GunItemComponent>();
    Gun& gun = object.AddComponent<Gun>();
    gun.bulletPrefab = bullet ? bullet : &BulletTemplate();
    plane.Add(*object.GetComponent<GunItemComponent>());
    return gun;
  }

  // Frames until the gun fires; the seconds it took.
  float SecondsUntilShot(ShootingComponent& gun) {
    const int before = fired;
    // The handler is added on the first call only, so within one test just the first gun passed in
    // is counted.
    if (!counting) gun.OnShot.Add([this] { ++fired; });
    counting = true;
    float seconds = 0;
    // Gives up after 500 frames, about 10 s, so a gun that never fires fails the caller's range
    // check instead of hanging the test.
    for (int i = 0; i < 500 && fired == before; ++i) {
      Frames(1);
      shooting->OnUpdate();
      seconds += 0.02f;
    }
    return seconds;
  }

  // The newest bullet is at the back of the list. The result is null until something was spawned,
  // so a test that may have no bullet has to check first.
  BulletComponent* LastBullet() const {
    return shooting->bulletList.empty() ? nullptr : shooting->bulletList.back().Get();
  }

  ShootingSystem* shooting = nullptr;
  int fired = 0;
  bool counting = false;
};

TEST_F(ShootingTest, FireRateFollowsTheFightersMultiplier) {
  ShootingComponent& gun = AddGun(*game->playerPlane, {0, 1, 0});
  shooting->OnInit();
  // One frame of the timer past the interval.
  EXPECT_NEAR(SecondsUntilShot(gun), 0.6f, 0.05f);
  game->playerPlane->spawnBulletsSpeedMultiplier = 2;
  // Starts the second measurement from an empty timer; doubling the multiplier halves the
  // interval, 0.6 / 2 = 0.3 s.
  gun.passedAfterShootTime = 0;
  EXPECT_NEAR(SecondsUntilShot(gun), 0.3f, 0.05f);
}

TEST_F(ShootingTest, BurstGunFiresItsShotsThenPauses) {
  auto& gun = AddGun<MultiShootingComponent>(*game->playerPlane, {0, 1, 0});
  gun.shotsCount = 3;
  gun.shotsTimeStep = 0.1f;
  Frames(1);
  shooting->OnInit();
  std::vector<double> times;
  gun.OnShot.Add([&] { times.push_back(platform::Time::time); });
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    shooting->OnUpdate();
  }
  // Three shots make the first burst, so the fourth is needed to measure the pause after it.
  ASSERT_GE(times.size(), 4u);
  // The 0.1 s step is counted in 0.02 s frames and may be passed only on the next one, hence 0.12
  // with room on both sides.
  EXPECT_NEAR(times[1] - times[0], 0.12, 0.03);
  EXPECT_NEAR(times[2] - times[1], 0.12, 0.03);
  EXPECT_GT(times[3] - times[2], 0.55);
}

TEST_F(ShootingTest, BulletsFlyFlatThroughThePlaneOfTheFight) {
  // Pointing partly up, it still fires horizontally and at z 0.
  ShootingComponent& gun = AddGun(*game->playerPlane, {0, 3, 2}, 40);
  shooting->OnInit();
  shooting->SpawnBullet(0, *game->playerPlane);
  BulletComponent* bullet = LastBullet();
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->transform().position(), glm::vec3(0, 3, 0));
  EXPECT_NEAR(bullet->speedDirection.x, 1, 1e-5f);
  EXPECT_EQ(bullet->speedDirection.y, 0);
  shooting->MoveBullets();
  // One step at speed 16 lasts 0.02 s, which is 0.32 units.
  EXPECT_NEAR(bullet->transform().position().x, 16 * 0.02f, 1e-5f);
  EXPECT_EQ(bullet->damage, 40);
  EXPECT_EQ(bullet->planeIndex, 0);
  // The spawn itself restarts the gun's timer, even when called directly and not from OnUpdate.
  EXPECT_EQ(gun.passedAfterShootTime, 0);
}

TEST_F(ShootingTest, UprightGunOnlyShotsAndVanishedGunIsSkipped) {
  // At 90 degrees no horizontal part of the gun's direction is left to fly along. The shot is
  // still announced and the timer still restarts, but no bullet appears.
  ShootingComponent& upright = AddGun(*game->playerPlane, {0, 1, 0}, 90);
  int shots = 0;
  upright.OnShot.Add([&] { ++shots; });
  upright.passedAfterShootTime = 5;
  shooting->SpawnBullet(0, *game->playerPlane);
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(upright.passedAfterShootTime, 0);
  EXPECT_TRUE(shooting->bulletList.empty());
  // A gun that burst with its ball leaves a gap the timers step over.
  platform::Destroy(&upright.gameObject());
  AddGun(*game->playerPlane, {0, 1, 0});
  Frames(1);
  // 40 updates of 0.02 s make 0.8 s: past one interval of 0.6 s but short of a second at 1.2 s, so
  // exactly one bullet is due from the remaining gun.
  for (int i = 0; i < 40; ++i) shooting->OnUpdate();
  EXPECT_EQ(shooting->bulletList.size(), 1u);
}

TEST_F(ShootingTest, MissingPoolIsMadeAndATemplateWithoutBulletIsRefused) {
  const platform::Prefab& plain = platform::PrefabRegistry::Register("NotABullet", [](platform::GameObject&) {});
  AddGun(*game->playerPlane, {0, 1, 0}, 0, &plain);
  EXPECT_FALSE(tovarn::PoolingSystem::HasPool("NotABullet"));
  // Asking the pool directly throws while the pool does not exist; SpawnBullet below makes the
  // pool itself first.
  EXPECT_THROW(tovarn::PoolingSystem::GetObject(plain), std::exception);
  shooting->SpawnBullet(0, *game->playerPlane);
  EXPECT_TRUE(tovarn::PoolingSystem::HasPool("NotABullet"));
  // The pool now exists, but its objects carry no BulletComponent, so nothing may enter the list
  // that MoveBullets works through.
  EXPECT_TRUE(shooting->bulletList.empty());
}

TEST_F(ShootingTest, AGunWithoutABulletTemplateIsReportedOnceAndFiresNothing) {
  ShootingComponent& gun = AddGun(*game->playerPlane, {0, 1, 0});
  gun.bulletPrefab = nullptr;
  gun.gameObject().name = "BareGun";
  int shots = 0;
  gun.OnShot.Add([&] { ++shots; });
  platform::LogCapture log;
  shooting->SpawnBullet(0, *game->playerPlane);
  // The second shot is there to show that the error is not repeated: OnShot counts 2, the log
  // counts 1.
  shooting->SpawnBullet(0, *game->playerPlane);
  EXPECT_EQ(shots, 2);
  EXPECT_TRUE(shooting->bulletList.empty());
  EXPECT_EQ(log.Count("ShootingSystem: the gun \"BareGun\" of \"Player\" has no bullet template (bulletPrefab); it "
                      "fires nothing"),
            1);
}

TEST_F(ShootingTest, BulletDamagesOnceThoughTwoBallsEnterInOneStep) {
  AddGun(*game->playerPlane, {0, 3, 0});
  // Only 0.2 units from the first ball and at the same height, so the bullet can touch both in one
  // step.
  BallComponent& first = MakeBall("First", {1.0f, 3, 0}, true);
  BallComponent& second = MakeBall("Second", {1.2f, 3, 0}, true);
  first.SetPlaneIndex(1);
  second.SetPlaneIndex(1);
  Frames(1);
  shooting->SpawnBullet(0, *game->playerPlane);
  for (int i = 0; i < 10; ++i) {
    shooting->MoveBullets();
    Frames(1);
  }
  // Two balls of 100 less a single hit of 40 leave 160; damage to both would leave 120.
  EXPECT_EQ(first.health->CurrentHP() + second.health->CurrentHP(), 160);
  BulletComponent* bullet = LastBullet();
  // The collider goes off with the hit, while the object itself is put away later, within the 25
  // frames (0.5 s) that follow.
  EXPECT_FALSE(bullet->collider->enabled());
  Frames(25);
  EXPECT_FALSE(bullet->gameObject().activeSelf());
}

TEST_F(ShootingTest, EnemyBulletsPassThroughEnemyBallsAndHitThePlayer) {
  AddSystem<CharactersCollisionsSystem>().OnInit();
  AddGun(*game->enemiesPlanes[0], {6, 0.3f, 0}, 180);
  BallComponent& ally = MakeBall("Ally", {4, 0.3f, 0}, true);
  // Number 2 differs from the shooter's 1, so the ball is spared for being an enemy's and not for
  // belonging to the same fighter.
  ally.SetPlaneIndex(2);
  Frames(1);
  shooting->SpawnBullet(0, *game->enemiesPlanes[0]);
  EXPECT_EQ(LastBullet()->planeIndex, 1);
  // 30 steps of 0.32 units reach 9.6, more than the 6 units to the player; the loop stops at the
  // first state change.
  for (int i = 0; i < 30 && states.empty(); ++i) {
    shooting->MoveBullets();
    Frames(1);
  }
  EXPECT_EQ(ally.health->CurrentHP(), 100);
  // It reached the player's hit box: the enemy wins.
  ASSERT_EQ(states, std::vector<tovarn::EGamestate>{tovarn::EGamestate::Result});
  EXPECT_FALSE(game->win);
}

TEST_F(ShootingTest, PlayersBulletsCycleTheBallSkinsAndEnemiesWearRed) {
  // Each call makes a new material, so the pointer comparisons below can tell the skins apart.
  auto look = [] { return std::vector<std::shared_ptr<platform::Material>>{std::make_shared<platform::Material>()}; };
  game->playersMat = look();
  game->seconPlayerMat = {look(), look()};
  shooting->enemiesMat = std::make_shared<platform::Material>();
  // The usual bullet plus a mesh child, which gives the test a renderer to read the material from.
  const platform::Prefab& dressed = platform::PrefabRegistry::Register("DressedBullet", [](platform::GameObject& root) {
    BulletTemplate().Build(root);
    platform::CreatePrimitive(platform::PrimitiveType::Sphere, "Mesh", &root.transform());
  });
  AddGun(*game->playerPlane, {0, 1, 0}, 0, &dressed);
  std::vector<std::shared_ptr<platform::Material>> worn;
  for (int i = 0; i < 4; ++i) {
    shooting->SpawnBullet(0, *game->playerPlane);
    worn.push_back(LastBullet()->GetComponentInChildren<platform::MeshRenderer>()->sharedMaterials[0]);
  }
  EXPECT_EQ(worn[0], game->playersMat[0]);
  EXPECT_EQ(worn[1], game->seconPlayerMat[0][0]);
  EXPECT_EQ(worn[2], game->seconPlayerMat[1][0]);
  // There are three looks, the main one and two more, so the fourth bullet wraps round to the
  // first.
  EXPECT_EQ(worn[3], game->playersMat[0]);
  AddGun(*game->enemiesPlanes[0], {6, 1, 0}, 180, &dressed);
  shooting->SpawnBullet(0, *game->enemiesPlanes[0]);
  EXPECT_EQ(LastBullet()->GetComponentInChildren<platform::MeshRenderer>()->sharedMaterials[0], shooting->enemiesMat);
}

TEST_F(ShootingTest, ResultPutsEveryBulletAway) {
  AddGun(*game->playerPlane, {0, 1, 0});
  shooting->OnInit();
  shooting->SpawnBullet(0, *game->playerPlane);
  events->PreparingToResult();
  // The bullet is switched off but stays in the list, which is why LastBullet can still return it.
  EXPECT_FALSE(LastBullet()->gameObject().activeSelf());
}

}  // namespace
}  // namespace vendaloo::testing
