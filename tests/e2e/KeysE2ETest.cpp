// The fight's key in the real scene, headless, played by the scripted player: on the second level
// the fighter takes the key on its way to the enemy; the key is stored at once, so neither a
// restart from the overlay nor a lost fight gives it twice or offers a new one on the replay.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneRecords.h"
#include "app/AutoPlayer.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/ResultUIScreen.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "rewards/KeyComponent.h"
#include "scene/GameScene.h"

namespace vendaloo {
namespace {

constexpr float kKeysFrame = 1.0f / 50.0f;

using e2e::Record;
using e2e::State;

class KeysE2ETest : public ::testing::Test {
 protected:
  KeysE2ETest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    // A player who has won the first level.
    platform::Prefs::SetString(tovarn::kPlayerDataKey, R"({"completedLevelCount":1,"levelCount":1})");
    platform::Random::InitState(7);
    tovarn::ResetRunStatics();
    RegisterGameScene();
    engine.LoadSceneNow(kGameSceneIndex);
  }
  ~KeysE2ETest() override {
    tovarn::ResetRunStatics();
    platform::Time::timeScale = 1;
    platform::Time::fixedDeltaTime = 0.02f;
  }

  template <class Done>
  bool PlayUntil(Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return true;
      player.BeforeFrame();
      engine.Tick(kKeysFrame);
    }
    return done();
  }
  // The fight of a fresh level has begun.
  void PlayToTheFight() {
    ASSERT_TRUE(PlayUntil([] { return State() == tovarn::EGamestate::Game; }, 3000)) << "the fight never began";
  }
  void TakeTheKey() {
    PlayToTheFight();
    tovarn::GameData& game = *Record<tovarn::GameData>();
    ASSERT_TRUE(game.keyComponent) << "no key on the second level";
    const platform::Ref<KeyComponent> key = game.keyComponent;
    ASSERT_TRUE(PlayUntil([&] { return key->wasActivated || State() != tovarn::EGamestate::Game; }, 60 * 50));
    ASSERT_TRUE(key->wasActivated) << "the fighter passed the key by";
    EXPECT_EQ(Record<tovarn::PlayerData>()->LevelRewardInfo.KeysCount, 1);
  }
  void WaitForTheReload() {
    const int before = Record<tovarn::GameData>()->GetInstanceID();
    ASSERT_TRUE(PlayUntil(
        [&] { return Record<tovarn::GameData>() && Record<tovarn::GameData>()->GetInstanceID() != before; }, 600));
  }
  // The replayed level offers no key and the one key is still held, once.
  void ExpectTheKeyHeldOnceAndNoNewOne() {
    tovarn::PlayerData& stored = *Record<tovarn::PlayerData>();
    EXPECT_EQ(stored.completedLevelCount, 1);
    EXPECT_EQ(stored.LevelRewardInfo.KeysCount, 1);
    PlayToTheFight();
    EXPECT_FALSE(Record<tovarn::GameData>()->keyComponent);
    EXPECT_EQ(platform::FindObjectOfType<KeyComponent>(true), nullptr);
    EXPECT_NE(Saved().find(R"("LevelRewardInfo":{"Money":0,"KeysCount":1,)"), std::string::npos) << Saved();
  }
  std::string Saved() const { return platform::Prefs::GetString(tovarn::kPlayerDataKey, ""); }

  platform::Engine engine;
  AutoPlayer player;
};

TEST_F(KeysE2ETest, AKeyTakenBeforeTheOverlaysRestartIsStoredOnce) {
  TakeTheKey();
  EXPECT_NE(Saved().find(R"("LevelRewardInfo":{"Money":0,"KeysCount":1,)"), std::string::npos) << Saved();
  player.PressRestart();
  WaitForTheReload();
  ExpectTheKeyHeldOnceAndNoNewOne();
}

TEST_F(KeysE2ETest, AKeyTakenInALostFightIsStoredOnce) {
  TakeTheKey();
  // The enemy reaches the player's pilot.
  tovarn::EventManager::Instance()->ActivateCollisionWithCharacter(0);
  ASSERT_TRUE(PlayUntil([] { return State() == tovarn::EGamestate::Result; }, 100));
  EXPECT_FALSE(Record<tovarn::GameData>()->win);
  auto& screen = *platform::FindObjectOfType<tovarn::ResultUIScreen>(true);
  ASSERT_TRUE(PlayUntil([&] { return screen.losePanel->activeInHierarchy(); }, 500));
  screen.RetryBtn->onClick.Invoke();
  WaitForTheReload();
  ExpectTheKeyHeldOnceAndNoNewOne();
}

}  // namespace
}  // namespace vendaloo
