/*
 * Checks object pools from asset to cleanup: creation through the installer or InitPool, handing
 * out with GetObject, return by Pool or by timer, and Clear. The pooling state is static and found
 * by the template's name, here mostly "Bullet", so the fixture resets it around each test. In the
 * InitPool calls that take a template, the arguments after it are the number of copies, whether
 * the pool survives Clear, and the pool time in seconds.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkFixture.h"
#include "framework/pooling/IPoolData.h"
#include "framework/pooling/PoolInstaller.h"
#include "framework/pooling/PoolingSystem.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"

namespace tovarn {
namespace {

using testing::FrameworkTest;

// An empty marker that lets a test recognise the component a copy was built with.
class BulletBody : public platform::Component {};

// Counts how often any copy woke up in the running scene.
class WakeCounter : public platform::Component {
 public:
  // Shared by all instances, since the test has no hold on copies made inside the pool code; it
  // must be set to 0 before a measurement.
  static inline int wakes = 0;
  void Awake() override { ++wakes; }
  void OnEnable() override { ++wakes; }
};

class PoolingTest : public FrameworkTest {
 protected:
  // Assets left from another test would otherwise be picked up by the installer and change the
  // number of pools found.
  PoolingTest() { platform::Resources::Clear(); }
  // The body runs before the bullet member is destroyed. The base destructor's own reset comes
  // only after that, too late for pools that still refer to the template.
  ~PoolingTest() override {
    // The pools refer to the assets and the template, which go first.
    ResetRunStatics();
    platform::Resources::Clear();
  }

  platform::Prefab bullet{"Bullet", [](platform::GameObject& root) { root.AddComponent<BulletBody>(); }};
};

// The asset sets no capacity and the installer's is 0, so the fallback of 16 applies. It is also
// written back to the static base capacity, and all 16 free copies hang under one group object.
TEST_F(PoolingTest, AssetWithoutCapacityGetsTheBaseCapacityOfSixteen) {
  auto asset = std::make_shared<Pool>();
  asset->prefab = &bullet;
  platform::Resources::Add("Pooling/Bullet", asset);
  auto& installer = platform::CreateGameObject("pools").AddComponent<PoolInstaller>();
  installer.usePooling = true;
  installer.baseCapacity = 0;
  platform::LogCapture log;
  Frames(1);
  EXPECT_TRUE(log.Contains("FOUND POOLS: 1", platform::LogLevel::Warning));
  EXPECT_EQ(PoolingSystem::baseCapacity, 16);
  EXPECT_EQ(PoolingSystem::FreeCount("Bullet"), 16u);
  auto group = PoolingSystem::objectGroupDictinary.at("Bullet");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->name, "[POOL] Bullet group");
  EXPECT_EQ(group->transform().childCount(), 16);
}

// The seventeenth request finds all 16 copies out and adds just one. Growth by doubling would
// leave 32 - 17 = 15 free instead of 0.
TEST_F(PoolingTest, EmptyPoolGrowsByExactlyOneCopy) {
  PoolingSystem::InitPool(bullet, 16, false, 0);
  std::vector<platform::GameObject*> handedOut;
  for (int i = 0; i < 17; ++i) handedOut.push_back(&PoolingSystem::GetObject(bullet));
  EXPECT_EQ(PoolingSystem::BusyCount("Bullet"), 17u);
  EXPECT_EQ(PoolingSystem::FreeCount("Bullet"), 0u);
  EXPECT_EQ(PoolingSystem::GetAllObjects(bullet).size(), 17u);
  platform::GameObject& last = *handedOut.back();
  EXPECT_TRUE(last.activeSelf());
  // A copy in use has left the group object, and its name is exactly the pool's key, without a
  // suffix.
  EXPECT_EQ(last.transform().parent(), nullptr);
  EXPECT_EQ(last.name, "Bullet");

  PoolingSystem::Pool(last);
  PoolingSystem::Pool(last);  // a second return is ignored
  EXPECT_EQ(PoolingSystem::FreeCount("Bullet"), 1u);
  EXPECT_FALSE(last.activeSelf());
}

TEST_F(PoolingTest, CopyReturnsByItselfAfterPoolTime) {
  PoolingSystem::InitPool(bullet, 2, false, 2.0f);
  // The pool time is game time: at double speed 2 s pass in 50 frames of 1/50 s.
  platform::Time::timeScale = 2;
  platform::GameObject& copy = PoolingSystem::GetObject(bullet);
  Frames(49);  // 1.96 s of game time
  EXPECT_TRUE(copy.activeSelf());
  // Brings the total to 51 frames, or 2.04 s of game time, past the 2 s limit.
  Frames(2);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(PoolingSystem::FreeCount("Bullet"), 2u);
}

// With a single copy, the second request must return the same object. The first hand-out would end
// at frame 100 and the second, made at frame 50, at frame 150. At frame 110 the copy must still be
// out, so the old timer may not act on it; at frame 155 it must be back.
TEST_F(PoolingTest, EarlyReturnedCopyHandedOutAgainKeepsItsOwnTimer) {
  PoolingSystem::InitPool(bullet, 1, false, 2.0f);
  platform::GameObject& copy = PoolingSystem::GetObject(bullet);
  Frames(50);
  PoolingSystem::Pool(copy);
  ASSERT_EQ(&PoolingSystem::GetObject(bullet), &copy);
  Frames(60);  // past the first hand-out's timer, within the second's
  EXPECT_TRUE(copy.activeSelf());
  Frames(45);
  EXPECT_FALSE(copy.activeSelf());
}

// The copy dies while it waits in the pool. GetObject must skip the dead entry and build a new
// one, and the final count of 1 shows that the dead one is no longer counted.
TEST_F(PoolingTest, DestroyedFreeCopyIsReplacedUnderThePoolName) {
  PoolingSystem::InitPool(bullet, 1, false, 0);
  platform::GameObject& first = PoolingSystem::GetObject(bullet);
  PoolingSystem::Pool(first);
  platform::Destroy(&first);
  Frames(1);
  platform::GameObject& replacement = PoolingSystem::GetObject(bullet);
  EXPECT_EQ(replacement.name, "Bullet");
  PoolingSystem::Pool(replacement);
  EXPECT_EQ(PoolingSystem::FreeCount("Bullet"), 1u);
}

TEST_F(PoolingTest, IndexedComponentsAndUnknownTemplates) {
  auto data = std::make_shared<Pool>();
  data->prefab = &bullet;
  data->capacity = 1;
  // Lists the template's component types on the asset before the pool is built from it.
  data->GetComponents();
  PoolingSystem::InitPool(data);
  BulletBody* body = nullptr;
  platform::Transform* transform = nullptr;
  // Hands out one copy and fills both pointers from it, which is why they must share a game
  // object.
  PoolingSystem::GetComponent(bullet, body, transform);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(&transform->gameObject(), &body->gameObject());

  platform::Prefab missile("Missile", [](platform::GameObject&) {});
  // A template without a pool is an error; no pool is made on demand.
  EXPECT_THROW(PoolingSystem::GetObject(missile), std::out_of_range);
}

// Reading the types must not leave an active copy behind. The two frames give such a copy time to
// wake and be counted, and the scene is searched for it by name as well.
TEST_F(PoolingTest, ReadingAnAssetsComponentsWakesNoCopyOfItsTemplate) {
  platform::Prefab waking{"Waking", [](platform::GameObject& root) { root.AddComponent<WakeCounter>(); }};
  Pool data;
  data.prefab = &waking;
  WakeCounter::wakes = 0;
  data.GetComponents();
  Frames(2);
  EXPECT_EQ(WakeCounter::wakes, 0);
  ASSERT_EQ(data.cachedComponents.size(), 2u);  // the transform and the counter
  EXPECT_EQ(data.cachedComponents[1], std::type_index(typeid(WakeCounter)));
  EXPECT_EQ(platform::Engine::Current().scene().Find("Waking"), nullptr);
}

TEST_F(PoolingTest, AssetWithoutATemplateIsReportedAndMakesNoPool) {
  auto asset = std::make_shared<Pool>();
  asset->name = "Shells";
  asset->capacity = 3;
  // Compared with the size afterwards, so the test does not depend on how many pools there were to
  // begin with.
  const size_t pools = PoolingSystem::poolDictionary.size();
  platform::LogCapture log;
  PoolingSystem::InitPool(asset);
  EXPECT_TRUE(log.Contains("Pool asset \"Shells\" has no template (field prefab); no pool is made for it",
                           platform::LogLevel::Error));
  EXPECT_EQ(PoolingSystem::poolDictionary.size(), pools);
  EXPECT_THROW(asset->Template(), std::logic_error);
}

// The persistent pool keeps its 2 copies, not the 5 of the repeated call, and the one still out is
// taken back and switched off. The second Clear shows that clearing again does no harm to what was
// kept.
TEST_F(PoolingTest, ClearKeepsPersistentPoolsWithAllCopiesFree) {
  platform::Prefab shell("Shell", [](platform::GameObject&) {});
  PoolingSystem::InitPool(bullet, 2, false, 0);
  PoolingSystem::InitPool(shell, 2, true, 0);
  PoolingSystem::InitPool(shell, 5, false, 0);  // the first settings win
  platform::GameObject& out = PoolingSystem::GetObject(shell);
  PoolingSystem::GetObject(bullet);
  PoolingSystem::Clear();
  PoolingSystem::Clear();
  EXPECT_FALSE(PoolingSystem::HasPool("Bullet"));
  EXPECT_TRUE(PoolingSystem::HasPool("Shell"));
  EXPECT_EQ(PoolingSystem::FreeCount("Shell"), 2u);
  EXPECT_FALSE(out.activeSelf());
  EXPECT_TRUE(out.dontDestroyOnLoad);
}

TEST_F(PoolingTest, CreatingAPoolTwiceWarns) {
  PoolingSystem::InitPool(bullet, 1, false, 0);
  // With the data entry gone but the pool still there, the second InitPool gets as far as adding
  // the key again. It warns and keeps the old pool, so there is 1 free copy and not 2.
  PoolingSystem::dataDictionary.clear();
  platform::LogCapture log;
  PoolingSystem::InitPool(bullet, 1, false, 0);
  EXPECT_TRUE(log.Contains("Key: Bullet was already added!", platform::LogLevel::Warning));
  EXPECT_EQ(PoolingSystem::FreeCount("Bullet"), 1u);
}

}  // namespace
}  // namespace tovarn
