// The flying-coins burst: what it creates, where the coins go, and how it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

#include "model/CoinsSpawner.h"
#include "model/RewardsFixture.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace vendaloo {
namespace {

// Builds a canvas with a panel that holds the start point, and a counter beside the panel. The
// parked coins are kept in a static queue, so the fixture empties it both before and after each
// test.
class CoinsSpawnerTest : public testing::RewardsTest {
 protected:
  CoinsSpawnerTest() {
    CoinsSpawner::ClearQueue();
    canvas = &platform::CreateGameObject("Canvas");
    canvas->AddComponent<platform::Canvas>();
    panel = &platform::CreateGameObject("Panel", &canvas->transform());
    start = &platform::CreateGameObject("Amount", &panel->transform());
    start->transform().SetPosition({540, 900, 0});
    // Stands after the panel, so a burst is drawn last only if its container is placed behind this
    // object as well.
    platform::CreateGameObject("Counter", &canvas->transform());
  }
  ~CoinsSpawnerTest() override { CoinsSpawner::ClearQueue(); }

  // Looks only at the canvas's last child and returns null if that is something else, such as the
  // counter. One call therefore proves both that the container exists and that it is drawn on top.
  platform::GameObject* Container() const {
    platform::Transform* last = canvas->transform().GetChild(canvas->transform().childCount() - 1);
    return last->gameObject().name == CoinsSpawner::kContainerName ? &last->gameObject() : nullptr;
  }

  const platform::Prefab& coin = platform::PrefabRegistry::Register("TestCoin", [](platform::GameObject& root) {
    platform::RectTransform::Of(root).SetSize({60, 60});
    root.AddComponent<platform::Image>();
  });
  const glm::vec3 destination{900, 1800, 0};
  platform::GameObject* canvas = nullptr;
  platform::GameObject* panel = nullptr;
  platform::GameObject* start = nullptr;
};

TEST_F(CoinsSpawnerTest, ABurstMakesTwentySmallCoinsInANewContainerDrawnLastOnTheCanvas) {
  CoinsSpawner::EezySpawnCoins(&coin, &start->transform(), destination);
  platform::GameObject* container = Container();
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->transform().childCount(), CoinsSpawner::kBurstCoins);
  // The container is a child of the canvas but must stand where the start point is, so world
  // positions are compared.
  EXPECT_NEAR(glm::distance(container->transform().position(), start->transform().position()), 0, 1e-3);
  for (platform::Transform* c : container->transform().children()) {
    EXPECT_EQ(c->gameObject().name, "TestCoin");
    EXPECT_NEAR(c->localScale().x, 0.4f, 1e-6);
    EXPECT_NEAR(c->localScale().y, 0.4f, 1e-6);
  }
}

TEST_F(CoinsSpawnerTest, TheCoinsScatterThenLandOnTheCounterAndAreParked) {
  CoinsSpawner::EezySpawnCoins(&coin, &start->transform(), destination);
  platform::GameObject* container = Container();
  Frames(48);  // 0.96 s: scattered
  float farthest = 0;
  for (platform::Transform* c : container->transform().children())
    farthest = std::max(farthest, glm::length(c->localPosition()));
  EXPECT_GT(farthest, 50.0f);
  EXPECT_LE(farthest, 250.0f + 1e-3f);
  // The container hangs from the canvas and not from the panel, so it stays active when the panel
  // is hidden.
  panel->SetActive(false);  // the panel that asked goes away; the burst goes on
  Frames(3);                // 1.02 s: the flight has begun
  std::vector<float> before;
  for (platform::Transform* c : container->transform().children())
    before.push_back(glm::distance(c->position(), destination));
  Frames(25);  // 1.52 s: every coin is well on its way
  size_t i = 0;
  // Each coin is compared with its own earlier distance, in child order, and must have covered
  // more than a fifth of the way.
  for (platform::Transform* c : container->transform().children())
    EXPECT_LT(glm::distance(c->position(), destination), before[i++] * 0.8f);
  // 48 + 3 + 25 + 72 = 148 frames, or 2.96 s. The container's scale is what shrinks to zero, and
  // the coins reach the queue only after 3 s, at frame 151.
  Frames(72);  // 2.96 s: shrunk away, not yet parked
  EXPECT_NEAR(container->transform().localScale().x, 0, 1e-3);
  EXPECT_TRUE(CoinsSpawner::freeCoins.empty());
  Frames(3);  // past 3 s
  ASSERT_EQ(CoinsSpawner::freeCoins.size(), static_cast<size_t>(CoinsSpawner::kBurstCoins));
  // Parked coins are switched off but still exist, so they can be read from the queue here.
  for (const auto& c : CoinsSpawner::freeCoins) EXPECT_FALSE(c->gameObject().activeSelf());
  CoinsSpawner::ClearQueue();
  EXPECT_TRUE(CoinsSpawner::freeCoins.empty());
}

TEST_F(CoinsSpawnerTest, WithoutACanvasTheBurstPlaysUnderItsStartPoint) {
  platform::LogCapture log;
  platform::GameObject& loose = platform::CreateGameObject("Loose");
  // With no canvas above the start point, the start point itself becomes the container's parent.
  // The problem is logged, but the full burst still plays.
  CoinsSpawner::EezySpawnCoins(&coin, &loose.transform(), destination);
  EXPECT_TRUE(log.Contains("couldnt find canvas in parents, probably you are doing something wrong"));
  platform::Transform* container = loose.transform().Find(CoinsSpawner::kContainerName);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->childCount(), CoinsSpawner::kBurstCoins);
}

TEST_F(CoinsSpawnerTest, WithoutACoinTemplateThereIsOneErrorAndNoBurst) {
  platform::LogCapture log;
  CoinsSpawner::EezySpawnCoins(nullptr, &start->transform(), destination);
  // The counter is still the canvas's last child, so not even an empty container was left behind.
  EXPECT_EQ(Container(), nullptr);
  const auto& lines = log.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const platform::LogLine& line) { return line.level == platform::LogLevel::Error; }),
            1);
}

TEST_F(CoinsSpawnerTest, ASecondSpawnReplacesTheFirstBurst) {
  CoinsSpawner spawner(&coin, &start->transform(), 0, 0, 0);
  spawner.SpawnCoins(5, start->transform().position());
  // This reference turns false once its object is destroyed, which shows that the second spawn
  // removes the first container. The coin list also starts afresh, with 3 entries and not 8.
  const platform::Ref<platform::Transform> first(spawner.container());
  spawner.SpawnCoins(3, start->transform().position());
  EXPECT_FALSE(first);
  EXPECT_EQ(spawner.coins().size(), 3u);
}

}  // namespace
}  // namespace vendaloo
