// The fight's key: when it is offered, that it counts once on a touch of the player's ball and is
// stored at once, and the counter that slides in with the keys held.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/injection/InjectionsInstaller.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/CommonCanvasComponent.h"
#include "framework/screens/GameUIScreen.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Prefs.h"
#include "platform/animation/Animator.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "rewards/ActivateKeySystem.h"
#include "rewards/KeyComponent.h"
#include "rewards/SpawnRandomKeySystem.h"

namespace vendaloo {
namespace {

// The collector's mask is built from this layer alone; the enemy's only has to differ from it.
constexpr int kPlayerBall = 8;
constexpr int kEnemyBall = 9;
// Seconds in a tick, so 25 ticks are half a second.
constexpr float kStep = 0.02f;
const glm::vec3 kKeyAt{4, 0, 0};

// Runs the spawner and the collector of the fight's key against a small hand-built screen and real
// physics. StartFight creates both systems, injects the three records and starts them in the
// game's order; the spawner leaves the key in the game record, where the collector finds it. Steps
// then alternates the collector's check with an engine tick. The tests read the key, the player's
// record, the save count and the counter's images.
class KeysTest : public ::testing::Test {
 protected:
  KeysTest() {
    platform::Log::SetQuiet(true);
    // A fresh store in memory for every test, so nothing saved by one is found by another.
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    // These statics outlive a fixture, so they are reset before a test as well as after it.
    tovarn::ResetRunStatics();
    // The builder fills each spawned key, so its parts are complete without any asset.
    keyPrefab = &platform::PrefabRegistry::Register("TestKey", [](platform::GameObject& root) {
      auto& key = root.AddComponent<KeyComponent>();
      key.glowVFX = platform::CreateGameObject("Glow", &root.transform()).AddComponent<platform::ParticleSystem>();
      auto& burst = platform::CreateGameObject("Burst", &root.transform()).AddComponent<platform::ParticleSystem>();
      burst.loop = false;
      // The burst must not start by itself, or its playing after a pickup would prove nothing.
      burst.playOnAwake = false;
      key.activateVFX = burst;
      key.spriteRenderer =
          platform::CreateGameObject("Sprite", &root.transform()).AddComponent<platform::SpriteRenderer>();
    });
    BuildScreen();
    spawnPoint = &platform::CreateGameObject("SpawnPoint").transform();
    spawnPoint->SetPosition(kKeyAt);
    tovarn::Bootstrap::OnSaveEvent.Add([this] { ++saves; });
  }
  ~KeysTest() override { tovarn::ResetRunStatics(); }

  void BuildScreen() {
    platform::GameObject& overlayObject = platform::CreateGameObject("Overlay");
    overlay = &overlayObject.AddComponent<tovarn::CommonCanvasComponent>();
    platform::GameObject& counter = platform::CreateGameObject("KeyCounter", &overlayObject.transform());
    overlay->keysAnimator = counter.AddComponent<platform::Animator>();
    // Three images, one for each key the counter can show.
    for (int i = 0; i < 3; ++i)
      overlay->keysImages.emplace_back(
          platform::CreateGameObject("Key" + std::to_string(i), &counter.transform()).AddComponent<platform::Image>());
    platform::GameObject& root = platform::CreateGameObject("GameScreen");
    platform::CreateGameObject("View", &root.transform());
    auto& screen = root.AddComponent<tovarn::GameUIScreen>();
    screen.type = tovarn::EGamestate::Game;
    screen.commonCanvasComponent = *overlay;
    platform::CreateGameObject("UIManager").AddComponent<tovarn::UIManager>();
  }

  // The two systems as the Game state starts them: the spawner first.
  void StartFight() {
    // The spawner has to start first, since the collector takes its key from the record the
    // spawner fills.
    spawn = &Make<SpawnRandomKeySystem>();
    spawn->_keyPrefab = keyPrefab;
    spawn->pointToSpawn = *spawnPoint;
    spawn->hasKey = &gold;
    spawn->noKey = &outline;
    activate = &Make<ActivateKeySystem>();
    activate->_playerBallLayer = platform::LayerTable::Bit(kPlayerBall);
    activate->_activeKey = &gold;
    activate->_deactiveKey = &outline;
    // Must come before OnInit, which already needs the overlay to show the counter.
    engine.Tick(kStep);  // the systems find their screen
    spawn->OnInit();
    activate->OnInit();
  }
  template <class T>
  T& Make() {
    T& system = platform::CreateGameObject("System").template AddComponent<T>();
    // The systems get plain pointers to the records, which the fixture goes on owning. A test that
    // swaps a record has to do so before StartFight.
    tovarn::InjectionsInstaller::Inject({&system}, {player.get(), config.get(), game.get()});
    return system;
  }
  platform::GameObject& Ball(int layer, glm::vec3 at) {
    platform::GameObject& ball = platform::CreateGameObject("Ball");
    ball.SetLayer(layer);
    ball.transform().SetPosition(at);
    // Kinematic, so neither gravity nor a contact moves the ball and it stays where the test puts
    // it.
    ball.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
    ball.AddComponent<platform::SphereCollider>().SetRadius(0.15f);
    return ball;
  }
  // Physics steps with the collector's check before each, as the Game state runs them.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) {
      activate->OnFixedUpdate();
      engine.Tick(kStep);
    }
  }
  // The sprites are told apart by address, so gold and outline need no picture.
  std::vector<const platform::Sprite*> Counter() const {
    std::vector<const platform::Sprite*> shown;
    for (const auto& image : overlay->keysImages) shown.push_back(image->sprite);
    return shown;
  }
  bool CounterShown() const { return overlay->keysAnimator->GetBool("Show"); }

  platform::Engine engine;
  std::shared_ptr<tovarn::PlayerData> player = std::make_shared<tovarn::PlayerData>();
  std::shared_ptr<tovarn::GameConfig> config = std::make_shared<tovarn::GameConfig>();
  std::shared_ptr<tovarn::GameData> game = std::make_shared<tovarn::GameData>();
  const platform::Prefab* keyPrefab = nullptr;
  platform::Transform* spawnPoint = nullptr;
  tovarn::CommonCanvasComponent* overlay = nullptr;
  platform::Sprite gold;
  platform::Sprite outline;
  SpawnRandomKeySystem* spawn = nullptr;
  ActivateKeySystem* activate = nullptr;
  int saves = 0;
};

TEST_F(KeysTest, AKeyIsOfferedAfterAnOddCountOfWinsUnlessOneIsHeld) {
  struct Case {
    int completedLevelCount;
    int held;
    bool spawns;
  };
  // An odd count with no key held spawns one; zero counts as even. The last row shows that a
  // negative held count is treated as none.
  const Case cases[] = {{0, 0, false}, {1, 0, true},  {2, 0, false}, {3, 0, true},  {4, 0, false},
                        {5, 0, true},  {1, 1, false}, {3, 1, false}, {2, 1, false}, {5, -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("completedLevelCount " + std::to_string(c.completedLevelCount) + ", held " + std::to_string(c.held));
    player->completedLevelCount = c.completedLevelCount;
    player->LevelRewardInfo.KeysCount = c.held;
    // A new record for each case, so the key of an earlier one can't pass for a new spawn.
    game = std::make_shared<tovarn::GameData>();
    StartFight();
    EXPECT_EQ(static_cast<bool>(game->keyComponent), c.spawns);
    EXPECT_EQ(static_cast<bool>(spawn->spawnedKey), c.spawns);
    // The expectations above don't stop the test, so a key that failed to spawn must not be
    // dereferenced.
    if (c.spawns && spawn->spawnedKey) {
      EXPECT_EQ(spawn->spawnedKey->transform().position(), kKeyAt);
      EXPECT_EQ(activate->keyComponent, game->keyComponent);
      EXPECT_EQ(player->LevelRewardInfo.KeysCount, c.held);  // the spawn's own event counted nothing
      platform::Destroy(spawn->spawnedKey.Get());
    }
  }
}

TEST_F(KeysTest, TheCounterShowsTheBankedAndTheLevelsKeysAndSlidesInForAWhile) {
  player->rewardInfo.KeysCount = 1;
  player->LevelRewardInfo.KeysCount = 1;
  StartFight();
  // One banked key and one from the level make two gold images; the third stays an outline.
  EXPECT_EQ(Counter(), (std::vector<const platform::Sprite*>{&gold, &gold, &outline}));
  EXPECT_FALSE(CounterShown());
  // The counter is in by 0.5 s and stays for 2 s, so it leaves at about 2.5 s. The checks below
  // fall at 2.4 s, still shown, and at 2.6 s, gone.
  engine.Ticks(25, kStep);  // 0.5 s
  EXPECT_TRUE(CounterShown());
  engine.Ticks(95, kStep);
  EXPECT_TRUE(CounterShown());
  engine.Ticks(10, kStep);  // 2 s shown
  EXPECT_FALSE(CounterShown());
}

TEST_F(KeysTest, OnlyThePlayersBallWithinReachTakesTheKeyAndItCountsOnce) {
  player->completedLevelCount = 3;
  StartFight();
  ASSERT_TRUE(game->keyComponent);
  KeyComponent& key = *game->keyComponent;
  int raised = 0;
  game->OnKeyActivate.Add([&] { ++raised; });
  // Four seconds, so the counter seen at the end of the test can only come from the pickup.
  engine.Ticks(200, kStep);  // the counter of the fight's start has come and gone

  // Much nearer to the key than the player's ball, so only its layer can keep it from taking the
  // key.
  Ball(kEnemyBall, kKeyAt + glm::vec3(0.3f, 0, 0));
  platform::GameObject& ball = Ball(kPlayerBall, kKeyAt + glm::vec3(0, 1.3f, 0));  // 1.15 from the key's reach
  Steps(5);
  EXPECT_FALSE(key.wasActivated);
  EXPECT_EQ(player->LevelRewardInfo.KeysCount, 0);

  const int savesBefore = saves;
  // The ball's edge is now 1.05 - 0.15 = 0.9 from the key, against 1.15 before, so the reach lies
  // between the two.
  ball.transform().SetPosition(kKeyAt + glm::vec3(0, 1.05f, 0));
  Steps(1);
  EXPECT_TRUE(key.wasActivated);
  EXPECT_EQ(player->LevelRewardInfo.KeysCount, 1);
  EXPECT_EQ(saves, savesBefore + 1);  // stored at once
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(key.spriteRenderer->enabled());
  EXPECT_TRUE(key.glowVFX->isStopped());
  EXPECT_TRUE(key.activateVFX->isPlaying());
  EXPECT_EQ(Counter(), (std::vector<const platform::Sprite*>{&gold, &outline, &outline}));

  // Twenty more checks with the ball right on the key: once activated, it must neither count nor
  // raise the event again.
  ball.transform().SetPosition(kKeyAt);
  Steps(20);
  EXPECT_EQ(player->LevelRewardInfo.KeysCount, 1);
  EXPECT_EQ(raised, 1);
  // With the steps above, 46 ticks or about 0.9 s since the pickup, within the time the counter is
  // shown.
  engine.Ticks(25, kStep);
  EXPECT_TRUE(CounterShown());
}

}  // namespace
}  // namespace vendaloo
