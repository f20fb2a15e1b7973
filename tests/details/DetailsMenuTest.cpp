// The level's detail set, the enemy's arming, and the menu's slots.
#include <gtest/gtest.h>

#include <set>

#include "DetailsFixture.h"
#include "model/AttackComponent.h"
#include "model/ChainsawItemComponent.h"
#include "model/GunItemComponent.h"
#include "platform/Log.h"
#include "platform/physics/Collider.h"

namespace vendaloo::testing {
namespace {

// Comparing names makes a failed check readable. A reference whose object no longer exists gives
// "<gone>" and is not dereferenced.
std::vector<std::string> Names(const std::vector<platform::Ref<ItemComponent>>& items) {
  std::vector<std::string> names;
  for (const auto& item : items) names.push_back(item ? item->Name() : "<gone>");
  return names;
}

// Each row gives the stored count, the set index expected from it, and the names the player's menu
// and the enemy should end up with. A count of 2 gives index 2, while -3 gives index 0 and the
// same details as a count of 0.
TEST_F(DetailsTest, CompletedLevelsPickTheSetAndANegativeCountTakesTheFirst) {
  struct Case {
    int completed;
    int index;
    std::vector<std::string> player, enemy;
  };
  const Case cases[] = {
      {0, 0, {"Gun", "Gun"}, {"Gun"}},
      {2, 2, {"Twin Gun", "Shredder"}, {"Gun", "Chainsaw"}},
      {5, 5, {"Gun", "Twin Gun", "Teeth"}, {"Gun", "Twin Gun", "Shredder"}},
      {-3, 0, {"Gun", "Gun"}, {"Gun"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.completed);
    // All rows share one fixture, so the results of the row before are cleared first. Otherwise
    // the details would pile up in both lists and the name comparisons would fail from the second
    // row on.
    menu->mItems.clear();
    auto& enemy = *game->enemiesPlanes[0];
    enemy.Clear();
    auto& points = *enemy.GetComponent<SpawningPointsComponent>();
    // The enemy has just two gun points and one chainsaw point, so the point indexes go back to 0
    // for each row.
    points.spawningGunIndex = points.spawningChainsawIndex = 0;
    // Created anew for each row, so the warning check below sees the messages of this Init alone.
    platform::LogCapture log;
    Init(c.completed);
    EXPECT_EQ(menu->indexOfItemsVarient, c.index);
    EXPECT_EQ(game->countPlayerItems, static_cast<int>(c.player.size()));
    EXPECT_EQ(Names(menu->mItems), c.player);
    EXPECT_EQ(Names(enemy.itemsComponents), c.enemy);
    // Compared with a condition, so the check works both ways: the warning must appear for -3 and
    // must be absent for 0, 2 and 5.
    EXPECT_EQ(log.Contains("completedLevelCount is -3; the details use the first set", platform::LogLevel::Warning),
              c.completed < 0);
    // The stored count is left as it is.
    EXPECT_EQ(player->completedLevelCount, c.completed);
  }
}

// A count equal to the number of sets is the first one without a set of its own, since the last
// valid index is sets - 1.
TEST_F(DetailsTest, PastTheLastSetTheChoiceIsRandomAndFollowsTheSeed) {
  const int sets = static_cast<int>(menu->itemsPrefabsVariations.size());
  std::set<int> seen;
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    // Seeding, drawing once and seeding again predicts the index. It holds only while the choice
    // of the set is the first random draw made in Init.
    platform::Random::InitState(seed);
    const int expected = platform::Random::Range(0, sets);
    platform::Random::InitState(seed);
    menu->mItems.clear();
    Init(sets);
    EXPECT_EQ(menu->indexOfItemsVarient, expected);
    seen.insert(menu->indexOfItemsVarient);
  }
  // At least two different indexes must come up over the eight seeds, so a choice stuck on one set
  // cannot pass.
  EXPECT_GT(seen.size(), 1u);
}

// The theme decides the enemy's details here, while the completed count of 1 still decides the
// player's. Three details but two shooting components means that one of the three does not shoot.
TEST_F(DetailsTest, ABossLevelArmsTheEnemyWithItsThemesSet) {
  game->LevelInfo.IsBossLevel = true;
  game->LevelInfo.CurrentTheme = ThemeType::War;
  Init(1);
  const PlaneComponent& enemy = *game->enemiesPlanes[0];
  EXPECT_EQ(Names(enemy.itemsComponents), (std::vector<std::string>{"Laser", "Twin Gun", "Shredder"}));
  EXPECT_EQ(enemy.shootingComponents.size(), 2u);
  // The player's set is the level's as usual.
  EXPECT_EQ(Names(menu->mItems), (std::vector<std::string>{"Gun", "Chainsaw"}));
}

// Follows the slots through two separate steps: the first drawn line shows the panel with its
// locks still on, and only the event that all parts are connected takes the locks off.
TEST_F(DetailsTest, SlotsWaitHiddenAndLockedUntilTheDrawingAsksForThem) {
  Init(1);
  platform::Transform& container = *screen->ItemsContainer();
  // The sizes are asserted before the loop because it indexes the container, the handlers and the
  // items with the same i; slot i must belong to detail i in all three.
  ASSERT_EQ(container.childCount(), 2);
  ASSERT_EQ(hud->itemDragHandlers.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const ItemDragHandlerComponent& handler = *hud->itemDragHandlers[i];
    EXPECT_EQ(handler.transform().parent(), container.GetChild(static_cast<int>(i)));
    EXPECT_EQ(handler.Item(), static_cast<IAddingMenuItem*>(&Item(i)));
    EXPECT_EQ(handler.image->sprite, Item(i).Image());
    // Needed beside the comparison above, which would also hold if both sprites were null.
    EXPECT_NE(Item(i).Image(), nullptr);
    EXPECT_EQ(handler.text->text, Item(i).Name());
    EXPECT_FALSE(handler.text->gameObject().activeSelf());
    EXPECT_TRUE(handler.LockImage()->enabled());
    EXPECT_FALSE(Item(i).gameObject().activeSelf());
    // The collider is off as well as the object, so a detail waiting in the menu has two things to
    // be switched on before it can touch anything.
    EXPECT_FALSE(Item(i).GetComponent<platform::Collider>()->enabled());
  }
  EXPECT_FALSE(screen->uIElementsParent->gameObject().activeSelf());

  events->DrawLine();
  EXPECT_TRUE(screen->uIElementsParent->gameObject().activeSelf());
  EXPECT_TRUE(hud->itemDragHandlers[0]->LockImage()->enabled());
  events->AllDetailConnected();
  for (const auto& handler : hud->itemDragHandlers) EXPECT_FALSE(handler->LockImage()->enabled());
}

// Works on instances made straight from the templates, without Init, so it shows what a detail is
// like before the menu or the placer has changed it. It walks the player's lists of the level
// sets; a template listed twice is checked twice.
TEST_F(DetailsTest, EveryDetailTemplateIsWholeAndSleepsFromCreation) {
  for (const ItemsPrefabsVariation& level : DetailTemplates().levels)
    for (const platform::Prefab* prefab : level.playerItemsPrefabs) {
      SCOPED_TRACE(prefab->name());
      platform::GameObject& detail = platform::Instantiate(*prefab);
      auto* item = detail.GetComponent<ItemComponent>();
      ASSERT_NE(item, nullptr);
      ASSERT_NE(item->Anchor(), nullptr);
      EXPECT_EQ(item->Anchor()->localPosition(), glm::vec3(0.0f));
      EXPECT_EQ(detail.transform().localScale(), glm::vec3(1.0f));
      EXPECT_EQ(detail.layer(), kDetailsLayer);
      auto* body = detail.GetComponent<platform::Rigidbody>();
      ASSERT_NE(body, nullptr);
      EXPECT_TRUE(body->isKinematic());
      // Kinematic and asleep are separate states, and a new detail must have both.
      EXPECT_TRUE(body->IsSleeping());
      auto* collider = detail.GetComponent<platform::Collider>();
      ASSERT_NE(collider, nullptr);
      EXPECT_FALSE(collider->isTrigger());
      EXPECT_FALSE(item->outLineGO->activeSelf());
      const bool gun = detail.GetComponent<GunItemComponent>() != nullptr;
      // Two bools that differ mean exactly one is true: a detail is either a gun or a chainsaw,
      // never both and never neither.
      EXPECT_NE(gun, detail.GetComponent<ChainsawItemComponent>() != nullptr);
      if (!gun) {
        // A chainsaw's attack part needs its own trigger collider on a layer other than the
        // details' one, whereas the collider on the detail itself must be solid.
        auto* attack = detail.GetComponentInChildren<AttackComponent>(true);
        ASSERT_NE(attack, nullptr);
        EXPECT_NE(attack->gameObject().layer(), kDetailsLayer);
        EXPECT_TRUE(attack->GetComponent<platform::Collider>()->isTrigger());
      }
      // Removes the instance before the next template is tried, so the details do not gather at
      // the same spot.
      platform::Destroy(&detail);
    }
}

}  // namespace
}  // namespace vendaloo::testing
