// Whole fights of the real scene, headless, played by the scripted player: a won first level
// (bullets into the enemy's balls, the counted touch, slow motion and back, the loser crumbled
// onto "OnlyGround", the panel, the next level stored) and a lost one (the counters kept).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "SceneRecords.h"
#include "app/AutoPlayer.h"
#include "battle/ShootingSystem.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/ResultUIScreen.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/BallComponent.h"
#include "model/BulletComponent.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Signals.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "scene/GameScene.h"
#include "scene/Layers.h"

namespace vendaloo {
namespace {

constexpr float kFrame = 1.0f / 50.0f;

using e2e::Record;
using e2e::State;

class FightE2ETest : public ::testing::Test {
 protected:
  FightE2ETest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    // A seed under which the scripted player wins: its aim is drawn after the load's reward draw.
    platform::Random::InitState(3);
    tovarn::Bootstrap::ResetStateEvents();
    platform::SignalHub::ClearAll();
    RegisterGameScene();
    engine.LoadSceneNow(kGameSceneIndex);
  }
  ~FightE2ETest() override {
    tovarn::ResetRunStatics();
    platform::Time::timeScale = 1;
    platform::Time::fixedDeltaTime = 0.02f;
  }

  // Frames of the scripted player until `done`; false if it never came.
  template <class Done>
  bool PlayUntil(Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return true;
      player.BeforeFrame();
      engine.Tick(kFrame);
      CountPlayerBulletHits();
    }
    return done();
  }
  // A player bullet whose trigger went off hit something: a ball or the enemy's pilot.
  void CountPlayerBulletHits() {
    if (State() != tovarn::EGamestate::Game) return;
    for (const auto& bullet : tovarn::Bootstrap::GetSystem<ShootingSystem>().bulletList) {
      if (!bullet || bullet->planeIndex != 0 || !bullet->collider) continue;
      const bool off = !bullet->collider->enabled();
      const int id = bullet->GetInstanceID();
      if (off && !spent.contains(id)) ++playerBulletHits;
      if (off) spent.insert(id);
      if (!off) spent.erase(id);
    }
  }
  tovarn::ResultUIScreen& ResultScreen() { return *platform::FindObjectOfType<tovarn::ResultUIScreen>(true); }
  std::string Saved() const { return platform::Prefs::GetString(tovarn::kPlayerDataKey, ""); }

  platform::Engine engine;
  AutoPlayer player;
  int playerBulletHits = 0;
  std::set<int> spent;
};

TEST_F(FightE2ETest, TheScriptedPlayerWinsTheFirstLevel) {
  ASSERT_TRUE(PlayUntil([] { return State() == tovarn::EGamestate::Game; }, 3000)) << "the fight never began";
  std::vector<int> touched;
  tovarn::EventManager::Instance()->OnActivateCollisionWithCharacter.Add([&](int index) { touched.push_back(index); });
  ASSERT_TRUE(PlayUntil([] { return State() == tovarn::EGamestate::Result; }, 180 * 50)) << "undecided";
  tovarn::GameData& game = *Record<tovarn::GameData>();
  EXPECT_TRUE(game.win);
  ASSERT_FALSE(touched.empty());
  EXPECT_EQ(touched.front(), 1);  // the counted touch was on the enemy's pilot
  EXPECT_GT(playerBulletHits, 0);

  // Slow motion eases back within its two real seconds.
  PlayUntil([] { return false; }, 150);
  EXPECT_FLOAT_EQ(platform::Time::timeScale, 1);
  EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime, 0.02f);
  PlaneComponent& loser = *game.enemiesPlanes.front();
  for (const auto& ball : loser.ballsComponents) {
    if (!ball) continue;
    EXPECT_EQ(ball->gameObject().layer(), kOnlyGroundLayer) << ball->gameObject().name;
    EXPECT_TRUE(ball->gameObject().GetComponents<platform::FixedJoint>().empty()) << ball->gameObject().name;
  }
  ASSERT_TRUE(PlayUntil([&] { return ResultScreen().winPanel->activeInHierarchy(); }, 300));
  EXPECT_FALSE(ResultScreen().losePanel->activeInHierarchy());

  const int before = Record<tovarn::GameData>()->GetInstanceID();
  ASSERT_TRUE(PlayUntil(
      [&] { return Record<tovarn::GameData>() && Record<tovarn::GameData>()->GetInstanceID() != before; }, 300));
  EXPECT_EQ(Record<tovarn::PlayerData>()->levelCount, 1);
  EXPECT_NE(Saved().find("\"levelCount\":1"), std::string::npos) << Saved();
}

TEST_F(FightE2ETest, ABarePilotUnderFireLosesAndRetryKeepsTheCounters) {
  // An open stroke leaves the pilot bare, the finger stays off (the fighter hangs still) and the
  // player's gun is taken away: it idles under the enemy's fire with nothing to answer.
  player.shieldsPilot = false;
  player.steers = false;
  ASSERT_TRUE(PlayUntil([] { return State() == tovarn::EGamestate::Game; }, 3000)) << "the fight never began";
  Record<tovarn::GameData>()->playerPlane->shootingComponents.clear();
  ASSERT_TRUE(PlayUntil([] { return State() == tovarn::EGamestate::Result; }, 180 * 50)) << "undecided";
  EXPECT_FALSE(Record<tovarn::GameData>()->win);
  ASSERT_TRUE(PlayUntil([&] { return ResultScreen().losePanel->activeInHierarchy(); }, 500));
  const int before = Record<tovarn::GameData>()->GetInstanceID();
  ASSERT_TRUE(PlayUntil(
      [&] { return Record<tovarn::GameData>() && Record<tovarn::GameData>()->GetInstanceID() != before; }, 300));
  EXPECT_EQ(Record<tovarn::PlayerData>()->levelCount, 0);
  EXPECT_EQ(Record<tovarn::PlayerData>()->completedLevelCount, 0);
}

}  // namespace
}  // namespace vendaloo
