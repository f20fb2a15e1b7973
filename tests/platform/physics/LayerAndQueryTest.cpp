/*
 * Checks how layers, masks and collider shapes decide what physics queries find and which bodies
 * touch. The fixture names three layers on a fresh engine, then tests place simple shapes and
 * either query them directly or tick the engine and look at where bodies came to rest. Most
 * expected numbers follow from the shape's size, scale and position. Several queries run with no
 * tick after the objects are set up, so they also require the queries to see the current
 * transforms.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {

class LayerAndQueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LayerMask::SetLayerName(8, "Ball");
    LayerMask::SetLayerName(9, "OnlyGround");
    LayerMask::SetLayerName(10, "Ground");
  }
  Engine engine;
};

// Compares collider pointers, and looks up a single collider on the object, so it suits objects
// that carry just one.
bool Holds(const std::vector<Collider*>& found, GameObject& object) {
  return std::find(found.begin(), found.end(), object.GetComponent<Collider>()) != found.end();
}

TEST_F(LayerAndQueryTest, LayersAreNamedAndMasksAreBuiltFromNames) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ball"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Missing"), -1);
  EXPECT_EQ(LayerMask::LayerToName(9), "OnlyGround");
  // The unknown name adds no bit: 256 + 1024 = 1280. Shifting by its -1 would be undefined.
  EXPECT_EQ(LayerMask::GetMask({"Ball", "Ground", "Missing"}), (1u << 8) | (1u << 10));
}

TEST_F(LayerAndQueryTest, MaskFiltersRaysAndOverlaps) {
  GameObject& near = MakeBall({0, 0, 2}, 1, "near");
  near.SetLayer(LayerMask::NameToLayer("Ball"));
  GameObject& far = MakeBall({0, 0, 6}, 1, "far");
  const Ray ray({0, 0, -5}, {0, 0, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.transform, &near.transform());
  // With Ball masked out the ray passes through the near ball. The far one, still on the default
  // layer, has its front at z = 5.5, which is 10.5 from the origin at z = -5.
  ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, ~LayerMask::GetMask({"Ball"})));
  EXPECT_EQ(hit.transform, &far.transform());
  EXPECT_NEAR(hit.distance, 10.5f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast(ray, hit, Physics::kInfinity, LayerMask::GetMask({"Ground"})));

  const std::vector<RaycastHit> all = Physics::RaycastAll(ray);
  // Hits are expected nearest first.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].transform, &near.transform());
  EXPECT_EQ(all[1].transform, &far.transform());

  // The facing surfaces lie at z = 2.5 and z = 5.5, both 1.5 from the centre, so a radius of 1.6
  // reaches them and 1.4 does not.
  EXPECT_TRUE(Holds(Physics::OverlapSphere({0, 0, 4}, 1.6f), near));
  EXPECT_TRUE(Holds(Physics::OverlapSphere({0, 0, 4}, 1.6f), far));
  EXPECT_FALSE(Holds(Physics::OverlapSphere({0, 0, 4}, 1.4f), far));
  const auto balls = Physics::OverlapSphere({0, 0, 4}, 1.6f, LayerMask::GetMask({"Ball"}));
  EXPECT_EQ(balls, std::vector<Collider*>{near.GetComponent<Collider>()});
}

TEST_F(LayerAndQueryTest, QueriesFindTriggersAndRespectRotation) {
  GameObject& beam = CreateGameObject("beam");
  beam.transform().SetEulerAngles({0, 0, 90});  // its long x axis now points up
  beam.transform().SetLocalScale({6, 0.3f, 0.3f});
  beam.AddComponent<BoxCollider>().SetIsTrigger(true);
  // The beam spans y from -3 to 3 but x only from -0.15 to 0.15, so the first sphere is inside it
  // and the second far outside.
  EXPECT_TRUE(Holds(Physics::OverlapSphere({0, 2.5f, 0}, 0.1f), beam));
  EXPECT_FALSE(Holds(Physics::OverlapSphere({2.5f, 0, 0}, 0.1f), beam));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({-5, 2, 0}, {1, 0, 0}), hit));
  EXPECT_EQ(hit.transform, &beam.transform());
  EXPECT_NEAR(hit.point.x, -0.15f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  // A thin box turned a quarter turn about z reaches along y, not x.
  const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  // The sizes are half extents. Turned, the box spans y from 2.5 to 5.5 and meets the beam, which
  // ends at 3; unturned it reaches down only to 3.95.
  EXPECT_TRUE(Holds(Physics::OverlapBox({0, 4, 0}, {1.5f, 0.05f, 0.05f}, quarter), beam));
  EXPECT_FALSE(Holds(Physics::OverlapBox({0, 4, 0}, {1.5f, 0.05f, 0.05f}), beam));
}

TEST_F(LayerAndQueryTest, ColliderCentreIsOffsetInTheObjectsAxesAndScale) {
  GameObject& post = CreateGameObject("post");
  post.transform().SetPosition({2, 0, 0});
  post.transform().SetEulerAngles({0, 0, 90});
  post.transform().SetLocalScale({2, 2, 2});
  auto& sphere = post.AddComponent<SphereCollider>();
  sphere.SetRadius(0.25f);
  sphere.SetCenter({1, 0, 0});  // local x points up after the turn; scaled, the centre is 2 up
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({2, 10, 0}, {0, -1, 0}), hit));
  // The scale also doubles the radius to 0.5, so the top is at 2 + 0.5.
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
  // This ray would hit if the centre offset were ignored and the sphere sat at the object's own
  // position.
  EXPECT_FALSE(Physics::Raycast(Ray({-5, 0, 0}, {1, 0, 0})));
}

TEST_F(LayerAndQueryTest, ColliderGrowsWithItsTransformScale) {
  GameObject& beam = CreateGameObject("beam");
  beam.AddComponent<BoxCollider>().SetIsTrigger(true);
  // Starts with no length at all, so the collider has to recover from a zero scale. At 40 it
  // reaches x = 20 on either side, and the query must see that before the next tick.
  beam.transform().SetLocalScale({0, 0.3f, 0.3f});
  EXPECT_FALSE(Holds(Physics::OverlapSphere({5, 0, 0}, 0.1f), beam));
  beam.transform().SetLocalScale({40, 0.3f, 0.3f});
  EXPECT_TRUE(Holds(Physics::OverlapSphere({19, 0, 0}, 0.1f), beam));
  engine.Ticks(2);
  EXPECT_TRUE(Holds(Physics::OverlapSphere({-19, 0, 0}, 0.1f), beam));
}

TEST_F(LayerAndQueryTest, CollisionMatrixFiltersContactsAndLayerChangesAtRunTime) {
  const int onlyGround = LayerMask::NameToLayer("OnlyGround");
  const int ground = LayerMask::NameToLayer("Ground");
  // The loop includes the layer itself, so two objects on it ignore each other too.
  for (int layer = 0; layer < LayerTable::kCount; ++layer)
    if (layer != ground) Physics::IgnoreLayerCollision(onlyGround, layer);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(onlyGround, 0));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(onlyGround, ground));

  GameObject& floor = MakeGround();
  floor.SetLayer(ground);
  GameObject& shelf = CreateGameObject("shelf");  // a default-layer platform above the floor
  shelf.transform().SetPosition({0, 2, 0});
  shelf.AddComponent<BoxCollider>().SetSize({4, 0.2f, 4});
  GameObject& ball = MakeBall({0, 3, 0}, 0.5f);
  engine.Ticks(60);
  // The shelf's top is at 2.1 and the ball's radius is 0.25.
  EXPECT_NEAR(ball.transform().position().y, 2.35f, 0.02f);  // resting on the shelf

  // The ball is at rest on the shelf here, so the layer change must also end a contact that
  // already exists.
  ball.SetLayer(onlyGround);  // now it falls through the shelf onto the floor
  engine.Ticks(60);
  EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.02f);

  // Changes the matrix rather than the object's layer, again while the ball is resting on
  // something.
  Physics::IgnoreLayerCollision(onlyGround, ground);
  engine.Ticks(30);
  EXPECT_LT(ball.transform().position().y, -1.0f);
}

TEST_F(LayerAndQueryTest, ChildCollidersOfOneBodyKeepTheirOwnLayers) {
  const int onlyGround = LayerMask::NameToLayer("OnlyGround");
  Physics::IgnoreLayerCollision(onlyGround, 0);
  GameObject& shelf = CreateGameObject("shelf");
  shelf.AddComponent<BoxCollider>().SetSize({4, 0.2f, 4});
  GameObject& body = CreateGameObject("body");
  body.transform().SetPosition({0, 1, 0});
  // The body has no collider of its own; its shape comes from the two children, each filtered by
  // its own layer.
  body.AddComponent<Rigidbody>();
  GameObject& ghost = CreateGameObject("ghost", &body.transform());
  ghost.SetLayer(onlyGround);
  ghost.transform().SetLocalPosition({-0.5f, 0, 0});
  ghost.AddComponent<SphereCollider>().SetRadius(0.25f);
  GameObject& solid = CreateGameObject("solid", &body.transform());
  solid.transform().SetLocalPosition({0.5f, 0, 0});
  solid.AddComponent<CapsuleCollider>().SetRadius(0.25f);
  engine.Ticks(40);
  // The solid part rests on the shelf, the ghost part passes through it: the body tips over.
  EXPECT_LT(ghost.transform().position().y, solid.transform().position().y - 0.2f);
  EXPECT_GT(solid.transform().position().y, 0.0f);
}

}  // namespace
