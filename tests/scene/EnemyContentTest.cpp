// Every shipped enemy, built from its file: a fighter the fight can use as it stands.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "details/SpawningPointsComponent.h"
#include "drawing/JoiningPasses.h"
#include "levels/EnemyConfig.h"
#include "model/BallComponent.h"
#include "model/ChainsawItemComponent.h"
#include "model/CharacterComponent.h"
#include "model/GunItemComponent.h"
#include "model/PlaneComponent.h"
#include "model/PropellerComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/physics/Rigidbody.h"
#include "scene/BallTemplate.h"
#include "scene/CharacterTemplates.h"
#include "scene/EnemyTemplates.h"
#include "scene/Layers.h"

namespace vendaloo {
namespace {

// As the drawing joins balls at the launch (its ball density and close step).
constexpr float kRadiusMultForDensity = 0.4f;
constexpr float kCheckCloseStep = 0.15f;
// The most guns and chainsaws one level's weapon set gives an ordinary enemy, and a boss.
constexpr int kOrdinaryGuns = 3, kOrdinaryChainsaws = 2;
// Together with the line above, a boss has to find room for 7 weapons and an ordinary enemy for 5.
constexpr int kBossGuns = 4, kBossChainsaws = 3;

// An enemy to be built, with what the tests need to tell it apart. The prefab is borrowed, not
// owned.
struct Built {
  std::string name;
  bool boss;
  const platform::Prefab* prefab;
};

// Registers the shipped enemies once per test and flattens them into one list, ordinary ones first
// and bosses after, so that a test can loop over both and branch on `boss`. Layers and the pilot's
// template are set up before the enemies are registered.
class EnemyContentTest : public ::testing::Test {
 protected:
  EnemyContentTest() {
    platform::Log::SetQuiet(true);
    SetUpLayers();
    RegisterCharacter();  // the pilot's template, as the drawing stage registers it
    config = RegisterEnemies();
    for (const platform::Prefab* prefab : config->BaseEnemies) enemies.push_back({prefab->name(), false, prefab});
    for (const BossEnemy& boss : config->BossEnemies)
      enemies.push_back({boss.EnemyPrefab->name(), true, boss.EnemyPrefab});
  }

  // Places the enemy without a parent or rotation at x = 14, to the right of the origin. The plane
  // component is dereferenced unchecked, so a prefab without one at its root would crash here and
  // not fail a check.
  PlaneComponent& Build(const Built& enemy) {
    platform::GameObject& root = platform::Instantiate(*enemy.prefab, nullptr, {14, 0, 0}, glm::quat(1, 0, 0, 0));
    return *root.GetComponent<PlaneComponent>();
  }

  // A stand-alone weapon with nothing but its item component: no shape, muzzle or blade. That is
  // enough for mounting, and it keeps this test independent of the shipped details.
  static const platform::Prefab& Detail(const char* name, bool gun) {
    return platform::PrefabRegistry::Register(name, [gun](platform::GameObject& root) {
      if (gun)
        root.AddComponent<GunItemComponent>();
      else
        root.AddComponent<ChainsawItemComponent>();
    });
  }

  platform::Engine engine;
  std::shared_ptr<EnemyConfig> config;
  std::vector<Built> enemies;
};

TEST_F(EnemyContentTest, EightOrdinaryEnemiesAndABossForEveryTheme) {
  int ordinary = 0;
  std::set<std::string> names;
  for (const Built& enemy : enemies) {
    ordinary += enemy.boss ? 0 : 1;
    // The insertion reports false for a name already in the set, so two enemies sharing a name
    // fail here.
    EXPECT_TRUE(names.insert(enemy.name).second) << enemy.name;
  }
  EXPECT_EQ(ordinary, 8);
  // Eight ordinary enemies out of 12 leave four bosses.
  EXPECT_EQ(enemies.size(), 12u);
}

// Checks the state in which a fighter waits before the launch: everything hangs directly on the
// plane and sits on the enemy's layers. The ranges include their ends and do not meet, so even the
// smallest boss, at 225 balls, has half as many again as the largest ordinary enemy, at 150.
TEST_F(EnemyContentTest, EachIsAReadyFighterOfItsSize) {
  for (const Built& enemy : enemies) {
    SCOPED_TRACE(enemy.name);
    PlaneComponent& plane = Build(enemy);
    const int balls = static_cast<int>(plane.ballsComponents.size());
    if (enemy.boss) {
      EXPECT_GE(balls, 225);
      EXPECT_LE(balls, 300);
    } else {
      EXPECT_GE(balls, 75);
      EXPECT_LE(balls, 150);
    }
    EXPECT_FALSE(plane.BluePrint);
    for (const auto& ball : plane.ballsComponents) {
      EXPECT_EQ(ball->transform().parent(), &plane.transform());
      EXPECT_EQ(ball->gameObject().layer(), kEnemyBallLayer);
      // Balls and pilot are kinematic, so forces do not move them. The remaining parts are
      // dynamic, but without gravity.
      EXPECT_TRUE(ball->GetComponent<platform::Rigidbody>()->isKinematic());
    }
    ASSERT_TRUE(plane.characterComponent);
    EXPECT_EQ(plane.characterComponent->transform().parent(), &plane.transform());
    EXPECT_EQ(plane.characterComponent->gameObject().layer(), kEnemyPartsLayer);
    EXPECT_TRUE(plane.characterComponent->GetComponent<platform::Rigidbody>()->isKinematic());
    ASSERT_FALSE(plane.propellerComponents.empty());
    for (const auto& part : plane.spawningObjectComponents) {
      EXPECT_EQ(part->transform().parent(), &plane.transform()) << part->gameObject().name;
      // The pilot may be among these parts as well. It was checked above and is kinematic, so the
      // rule for the others would wrongly fail it.
      if (part == plane.characterComponent.Get()) continue;
      EXPECT_EQ(part->gameObject().layer(), kEnemyPartsLayer) << part->gameObject().name;
      const auto* body = part->GetComponent<platform::Rigidbody>();
      EXPECT_FALSE(body->isKinematic()) << part->gameObject().name;
      EXPECT_FALSE(body->useGravity()) << part->gameObject().name;
    }
  }
}

// Joins balls to balls first and the parts afterwards, then walks the contacts outwards from the
// pilot. A ball or part the walk does not reach is not connected to the pilot.
TEST_F(EnemyContentTest, JoinedByTheLaunchsPassesEachIsOneGraphReachingAVerticalRotor) {
  for (const Built& enemy : enemies) {
    SCOPED_TRACE(enemy.name);
    PlaneComponent& plane = Build(enemy);
    JoinBalls(plane, kRadiusMultForDensity, kCheckCloseStep);
    JoinSpawningObjects(plane);

    // The pilot is the starting point and counts as reached. An element is marked when it is first
    // seen and is queued at that moment, so it is visited once and rings of touching balls cannot
    // keep the loop running.
    std::set<const PlaneElementComponent*> reached{plane.characterComponent.Get()};
    std::vector<const PlaneElementComponent*> open{plane.characterComponent.Get()};
    while (!open.empty()) {
      const PlaneElementComponent* element = open.back();
      open.pop_back();
      for (const auto& next : element->contactingElementsList)
        if (reached.insert(next.Get()).second) open.push_back(next.Get());
    }
    for (const auto& ball : plane.ballsComponents) EXPECT_TRUE(reached.contains(ball.Get())) << "a loose ball";
    for (const auto& part : plane.spawningObjectComponents)
      EXPECT_TRUE(reached.contains(part.Get())) << part->gameObject().name << " is loose";
    bool vertical = false;
    // It is not enough for the enemy to have a vertical rotor; the pilot must be connected to it.
    // One such rotor will do.
    for (const auto& rotor : plane.propellerComponents)
      vertical |= !rotor->isHorisontal && reached.contains(rotor.Get());
    EXPECT_TRUE(vertical) << "the pilot reaches no vertical rotor";
  }
}

TEST_F(EnemyContentTest, EachMountsTheLargestWeaponSetItCanGetOnItsBalls) {
  const platform::Prefab& gun = Detail("TestMountedGun", true);
  const platform::Prefab& chainsaw = Detail("TestMountedChainsaw", false);
  for (const Built& enemy : enemies) {
    SCOPED_TRACE(enemy.name);
    PlaneComponent& plane = Build(enemy);
    const int guns = enemy.boss ? kBossGuns : kOrdinaryGuns;
    const int chainsaws = enemy.boss ? kBossChainsaws : kOrdinaryChainsaws;
    // The gun repeated `guns` times, with the chainsaws added after it: for a boss 4 and 3, so 7
    // entries.
    std::vector<const platform::Prefab*> set(static_cast<size_t>(guns), &gun);
    set.insert(set.end(), static_cast<size_t>(chainsaws), &chainsaw);
    auto* mounts = plane.GetComponent<SpawningPointsComponent>();
    ASSERT_NE(mounts, nullptr);
    mounts->Spawn(set, 1);
    // A weapon without a free mount point shows up as a shorter list, so the sizes must agree
    // exactly.
    EXPECT_EQ(plane.itemsComponents.size(), set.size()) << "a detail found no mount point";
    for (const auto& item : plane.itemsComponents) {
      // Two steps up from the weapon: its parent is the mount point, and the mount point's parent
      // has to be a ball.
      platform::Transform* point = item->transform().parent();
      ASSERT_NE(point, nullptr);
      ASSERT_NE(point->parent(), nullptr);
      EXPECT_NE(point->parent()->gameObject().GetComponent<BallComponent>(), nullptr) << "mounted on a ball";
      // The enemy stands at positive x, so a weapon whose right side points to -x looks back
      // across the origin.
      EXPECT_NEAR(item->transform().right().x, -1, 1e-4f) << "faces the player";
    }
  }
}

// The neck is a single chain, so losing one of its three balls cuts the pilot off from the only
// vertical rotor. An extra contact anywhere along it would give a second way round and fails the
// test.
TEST_F(EnemyContentTest, TheLanternsPilotHangsOnItsOnlyVerticalRotorByAThreeBallNeck) {
  for (const Built& enemy : enemies) {
    if (enemy.name != "EnemyLantern") continue;
    PlaneComponent& plane = Build(enemy);
    JoinBalls(plane, kRadiusMultForDensity, kCheckCloseStep);
    JoinSpawningObjects(plane);
    std::vector<const PropellerComponent*> vertical;
    for (const auto& rotor : plane.propellerComponents)
      if (!rotor->isHorisontal) vertical.push_back(rotor.Get());
    ASSERT_EQ(vertical.size(), 1u);
    // From the pilot: one ball, then another, then a third, then the rotor; nothing else.
    const PlaneElementComponent* previous = plane.characterComponent.Get();
    ASSERT_EQ(previous->contactingElementsList.size(), 1u);
    const PlaneElementComponent* at = previous->contactingElementsList.front().Get();
    for (int neck = 0; neck < 3; ++neck) {
      ASSERT_NE(dynamic_cast<const BallComponent*>(at), nullptr) << neck;
      // Two contacts: the element the walk came from and the one it goes to. Contacts are
      // therefore expected to be recorded on both sides.
      ASSERT_EQ(at->contactingElementsList.size(), 2u) << neck;
      // Takes whichever contact is not the previous element, as their order in the list is not
      // relied on. Starting at the first ball, three steps lead past the second and third, and
      // `at` ends on the rotor.
      const PlaneElementComponent* next = at->contactingElementsList[0].Get() == previous
                                              ? at->contactingElementsList[1].Get()
                                              : at->contactingElementsList[0].Get();
      previous = at;
      at = next;
    }
    EXPECT_EQ(at, vertical.front());
    return;
  }
  // Reached when no enemy has the name, so renaming the Lantern fails the test instead of quietly
  // skipping it.
  FAIL() << "no EnemyLantern";
}

}  // namespace
}  // namespace vendaloo
