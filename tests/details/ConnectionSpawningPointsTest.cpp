/*
 * Checks how Spawn deals a list of details out to the attachment points of an enemy fighter.
 * Details are handled in list order, and each kind takes the next free point of its own kind,
 * counted by its own index. A placed detail joins the fighter's items, and a placed gun also adds
 * its shooting part. The indices carry over between calls, so a point is used once, and a detail
 * that finds none is created but left without a parent.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "details/SpawningPointsComponent.h"
#include "model/AttackComponent.h"
#include "model/ChainsawItemComponent.h"
#include "model/GunItemComponent.h"
#include "model/PlaneComponent.h"
#include "model/ShootingComponent.h"
#include "platform/Engine.h"
#include "platform/Prefab.h"

namespace vendaloo {
namespace {

// Registered once: registering a name again replaces its template.
const platform::Prefab& Gun() {
  static const platform::Prefab& prefab = platform::PrefabRegistry::Register("TestGun", [](platform::GameObject& root) {
    auto& gun = root.AddComponent<GunItemComponent>();
    gun._Anchor = platform::CreateGameObject("Anchor", &root.transform()).transform();
    root.AddComponent<ShootingComponent>();
  });
  return prefab;
}

const platform::Prefab& Chainsaw() {
  static const platform::Prefab& prefab =
      platform::PrefabRegistry::Register("TestChainsaw", [](platform::GameObject& root) {
        auto& chainsaw = root.AddComponent<ChainsawItemComponent>();
        chainsaw._Anchor = platform::CreateGameObject("Anchor", &root.transform()).transform();
        // The attack part sits on a child, so it has to be looked for among the children to
        // receive the fighter's index.
        platform::CreateGameObject("Blade", &root.transform()).AddComponent<AttackComponent>();
      });
  return prefab;
}

class ConnectionSpawningPointsTest : public ::testing::Test {
 protected:
  ConnectionSpawningPointsTest() {
    platform::GameObject& root = platform::CreateGameObject("Enemy");
    root.transform().SetPosition({5, 0, 0});
    plane = &root.AddComponent<PlaneComponent>();
    plane->planeIndex = 1;
    points = &root.AddComponent<SpawningPointsComponent>();
    // Two gun points in a fixed order, upper first; with the single chainsaw point below, the
    // third gun or second chainsaw is one too many.
    for (float y : {1.0f, -1.0f}) {
      platform::GameObject& point = platform::CreateGameObject("GunPoint", &root.transform());
      point.transform().SetLocalPosition({1, y, 0});
      points->spawnGunPoints.emplace_back(point.transform());
    }
    platform::GameObject& saw = platform::CreateGameObject("ChainsawPoint", &root.transform());
    saw.transform().SetLocalPosition({-1, 0, 0});
    points->spawnChanisawPoints.emplace_back(saw.transform());
  }

  // A member, so it exists before the constructor's body creates the first object.
  platform::Engine engine;
  PlaneComponent* plane = nullptr;
  SpawningPointsComponent* points = nullptr;
};

TEST_F(ConnectionSpawningPointsTest, DetailsTakeTheFreePointsOfTheirKindAndTheRestStayLoose) {
  // The first gun takes gun point 0, the chainsaw its own point 0, the second gun gun point 1, and
  // the third gun gets nothing.
  points->Spawn({&Gun(), &Chainsaw(), &Gun(), &Gun()}, 2.0f);

  // Items keep the order of the list and are not grouped by kind, which is why the chainsaw is
  // expected between the guns.
  ASSERT_EQ(plane->itemsComponents.size(), 3u);
  auto* firstGun = dynamic_cast<GunItemComponent*>(plane->itemsComponents[0].Get());
  auto* chainsaw = dynamic_cast<ChainsawItemComponent*>(plane->itemsComponents[1].Get());
  auto* secondGun = dynamic_cast<GunItemComponent*>(plane->itemsComponents[2].Get());
  ASSERT_TRUE(firstGun && chainsaw && secondGun);
  EXPECT_EQ(firstGun->transform().parent(), points->spawnGunPoints[0].Get());
  EXPECT_EQ(secondGun->transform().parent(), points->spawnGunPoints[1].Get());
  EXPECT_EQ(chainsaw->transform().parent(), points->spawnChanisawPoints[0].Get());
  for (auto* item : {static_cast<ItemComponent*>(firstGun), static_cast<ItemComponent*>(chainsaw),
                     static_cast<ItemComponent*>(secondGun)}) {
    // A placed detail sits exactly on its point, and its scale is the second argument of Spawn on
    // all three axes.
    EXPECT_EQ(item->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(item->transform().localScale(), glm::vec3(2.0f));
  }
  EXPECT_EQ(chainsaw->GetComponentInChildren<AttackComponent>()->planeIndex, 1);

  ASSERT_EQ(plane->shootingComponents.size(), 2u);
  for (const auto& shooting : plane->shootingComponents) EXPECT_EQ(shooting->direction, 1);
  // The index stops at the number of points; the gun that found no place does not move it on.
  EXPECT_EQ(points->spawningGunIndex, 2);
  EXPECT_EQ(points->spawningChainsawIndex, 1);

  // The third gun found no free point: it exists, turned over, but belongs to no fighter.
  int loose = 0;
  for (GunItemComponent* gun : platform::FindObjectsOfType<GunItemComponent>()) {
    // A placed gun has its point as parent, so a gun without a parent is a loose one.
    if (gun->transform().parent()) continue;
    ++loose;
    EXPECT_NEAR(gun->transform().localEulerAngles().z, 180.0f, 1e-3f);
    const platform::Ref<ShootingComponent> shooting(gun->GetComponent<ShootingComponent>());
    EXPECT_EQ(std::count(plane->shootingComponents.begin(), plane->shootingComponents.end(), shooting), 0);
  }
  EXPECT_EQ(loose, 1);
}

TEST_F(ConnectionSpawningPointsTest, EachPointTakesOneDetailPerLevel) {
  points->Spawn({&Chainsaw()}, 1.0f);
  // The chainsaw point was used up by the first call, so this chainsaw stays loose. The gun after
  // it is still placed: a kind that has run out does not end the list.
  points->Spawn({&Chainsaw(), &Gun()}, 1.0f);
  EXPECT_EQ(plane->itemsComponents.size(), 2u);  // the first chainsaw and the gun
  EXPECT_EQ(points->spawningChainsawIndex, 1);
  EXPECT_EQ(points->spawningGunIndex, 1);
}

}  // namespace
}  // namespace vendaloo
