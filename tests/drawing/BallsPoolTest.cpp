/*
 * Checks the pool that hands out balls while the player draws. The pool stays empty until the
 * first GetBall, which fills it with one budget of inactive balls; each call then moves a ball to
 * the fighter, records it there and gives it the look for its turn. The fixture connects the pool
 * by hand to the game data, the config and the colours, so a test changes a skin simply by editing
 * the game data. The start of the fight reaches the pool through the event manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "drawing/BallsPool.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "model/BallComponent.h"
#include "model/PlaneComponent.h"
#include "model/ShadersColorConfig.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/FixedJoint.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "scene/BallTemplate.h"
#include "scene/Layers.h"

using namespace platform;
using namespace vendaloo;

namespace {

// Kept small so that a test can pass the budget with a few calls.
constexpr int kBudget = 5;

class BallsPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpLayers();
    events = &CreateGameObject("EventManager").AddComponent<tovarn::EventManager>();
    // The budget is held in two places, the config and the game data, and both get the same number
    // here.
    config.properties.inkBallsCount = kBudget;
    game.availableBallsCount = kBudget;  // set when the level is set up
    game.BallradiusMultForDensity = 0.4f;
    plane = &CreateGameObject("PlayerPlane").AddComponent<PlaneComponent>();
    game.playerPlane = plane;
    pool = &CreateGameObject("BallsPool").AddComponent<BallsPool>();
    pool->game = &game;
    pool->config = &config;
    pool->shadersColorConfig = &colors;
    pool->SetPrefab(RegisterBallTemplate());
  }

  // Returns the bare address of the shared material, so tests compare identity: an equal-looking
  // copy would not count as the same material.
  static const Material* Worn(GameObject& ball) { return ball.GetComponent<MeshRenderer>()->sharedMaterial().get(); }

  // Declared first, so it is built before the other members and destroyed after them. The
  // references held in the game data are thus released while the engine still exists.
  Engine engine;
  tovarn::EventManager* events = nullptr;
  tovarn::GameConfig config;
  tovarn::GameData game;
  ShadersColorConfig colors;
  PlaneComponent* plane = nullptr;
  BallsPool* pool = nullptr;
};

// Filling raises OnSpawnBall once for the whole batch and not once for each ball. The list keeps
// all 5 balls, but the container has 4 children, because the ball handed out has moved under the
// fighter.
TEST_F(BallsPoolTest, FirstBallFillsThePoolWithOneBudgetOfIdleBalls) {
  int filled = 0;
  events->OnSpawnBall.Add([&] { ++filled; });
  EXPECT_FLOAT_EQ(pool->BallSize(), kBallSize);
  EXPECT_TRUE(pool->BallsPoolList().empty());

  GameObject& ball = pool->GetBall();

  EXPECT_EQ(filled, 1);
  ASSERT_EQ(pool->BallsPoolList().size(), static_cast<size_t>(kBudget));
  GameObject* container = Engine::Current().scene().Find("Balls");
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->transform().childCount(), kBudget - 1);
  for (Transform* idle : container->transform().children()) EXPECT_FALSE(idle->gameObject().activeSelf());
  EXPECT_TRUE(ball.activeInHierarchy());
  EXPECT_EQ(ball.transform().parent(), &plane->transform());
  EXPECT_EQ(plane->ballsComponents, (std::vector<Ref<BallComponent>>{ball.GetComponent<BallComponent>()}));
  EXPECT_EQ(game.usedBallsCount, 1);
}

// Of the 8 calls, the first 5 use up the budget and the other 3 add balls to the pool. The list
// and the fighter therefore reach 8 while usedBallsCount stays at 5.
TEST_F(BallsPoolTest, BeyondTheBudgetNewBallsAreMadeButTheCountStopsAtTheBudget) {
  for (int i = 0; i < kBudget + 3; ++i) pool->GetBall();
  EXPECT_EQ(pool->BallsPoolList().size(), static_cast<size_t>(kBudget + 3));
  EXPECT_EQ(plane->ballsComponents.size(), static_cast<size_t>(kBudget + 3));
  EXPECT_EQ(game.usedBallsCount, kBudget);
}

// One primary and two secondary looks make a cycle of three, with material and mesh moving
// together. Seven balls go round twice and begin again, so the ball with index 6 wears look 0, the
// primary one.
TEST_F(BallsPoolTest, BallsCycleThroughThePrimaryAndSecondaryLooks) {
  auto primary = std::make_shared<Material>(Shaders::kStandard);
  auto first = std::make_shared<Material>(Shaders::kStandard);
  auto second = std::make_shared<Material>(Shaders::kStandard);
  auto cube = PrimitiveMesh(PrimitiveType::Cube);
  auto sphere = PrimitiveMesh(PrimitiveType::Sphere);
  auto capsule = PrimitiveMesh(PrimitiveType::Capsule);
  game.playersMat = {primary};
  // Each secondary look is a material list of its own, so the outer list has two entries of one
  // material each.
  game.seconPlayerMat = {{first}, {second}};
  game.playerMesh = sphere;
  game.secondaryMesh = {cube, capsule};

  const std::vector<const Material*> materials = {primary.get(), first.get(), second.get()};
  const std::vector<std::shared_ptr<Mesh>> meshes = {sphere, cube, capsule};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i + 1);
    GameObject& ball = pool->GetBall();
    EXPECT_EQ(Worn(ball), materials[i % 3]);
    EXPECT_EQ(ball.GetComponent<MeshFilter>()->sharedMesh, meshes[i % 3]);
  }

  // A skin change re-dresses every ball still there, ball i with look i.
  auto other = std::make_shared<Material>(Shaders::kStandard);
  game.playersMat = {other};
  game.seconPlayerMat.clear();
  // Leaves the pool's list with a ball that has been destroyed, which SetBallsMaterial has to get
  // past on its way to the later ones.
  Destroy(pool->BallsPoolList()[1].Get());
  // With the secondary materials cleared only one look remains, so every surviving ball should get
  // the same material, whatever its index.
  pool->SetBallsMaterial();
  for (const auto& ball : pool->BallsPoolList()) {
    if (!ball) continue;
    EXPECT_EQ(Worn(*ball), other.get());
  }
}

// The first material is null although a second one exists. The second must not take its place: the
// ball keeps the material of its template and an error is logged.
TEST_F(BallsPoolTest, SkinWithoutAFirstMaterialKeepsTheTemplateLookAndSaysSo) {
  auto second = std::make_shared<Material>(Shaders::kUnlit, Color::White());
  game.playersMat = {std::shared_ptr<Material>(), second};
  LogCapture log;
  GameObject& ball = pool->GetBall();
  ASSERT_NE(Worn(ball), nullptr);
  EXPECT_NE(Worn(ball), second.get());
  EXPECT_TRUE(log.Contains("The ball skin (playersMat) has no first material", LogLevel::Error));
}

TEST_F(BallsPoolTest, StartOfTheFightHidesTheIdleBallsAndJoinsTheDrawnOnes) {
  // The balls are 0.4 of a ball size apart, so each overlaps its neighbour and the middle one
  // touches both others.
  for (int i = 0; i < 3; ++i) pool->GetBall().transform().SetPosition({0.4f * kBallSize * i, 0, 0});
  events->StartGame();
  // Once the container is hidden, a search by name no longer finds it.
  EXPECT_FALSE(Engine::Current().scene().Find("Balls"));
  EXPECT_EQ(plane->ballsComponents[1]->contactingElementsList.size(), 2u);
  // Four joints fit two neighbouring pairs with one joint on each side; the outer balls, 0.8 of a
  // size apart, are not joined to each other.
  EXPECT_EQ(FindObjectsOfType<FixedJoint>().size(), 4u);
}

}  // namespace
