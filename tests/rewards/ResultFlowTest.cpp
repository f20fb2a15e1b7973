// The result: saving, counting and banking a win, the panels after three game seconds, the win
// chain's end, and the restart that acts once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/events/GameSignals.h"
#include "framework/injection/InjectionsInstaller.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/CommonCanvasComponent.h"
#include "framework/screens/ResultUIScreen.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/CoinsSpawner.h"
#include "model/CompositePanel.h"
#include "model/VFXSpawn.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Signals.h"
#include "platform/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "rewards/SaveResultDataSystem.h"
#include "rewards/ShowResultSystem.h"

namespace vendaloo {
namespace {

// Each test gets its own scene with a result screen, records that stand at level 4, and listeners
// that count saves, reloads and mission signals. Enter runs the two result systems; the test then
// lets game time pass, presses buttons and compares the counts. Changing a starting number in the
// constructor changes what the tests have to expect.
class ResultFlowTest : public ::testing::Test {
 protected:
  ResultFlowTest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    Reset();
    sdk = &platform::Services::Install(std::make_unique<platform::ScriptedPublisherSdk>());
    // The scene's builder just counts, so a restart shows up as reloads going up by one while
    // nothing new is built.
    platform::SceneManager::RegisterScene(0, [this](platform::Scene&) { ++reloads; });
    platform::GameObject& root = platform::CreateGameObject("ResultScreen");
    platform::CreateGameObject("View", &root.transform());
    screen = &root.AddComponent<tovarn::ResultUIScreen>();
    screen->type = tovarn::EGamestate::Result;
    for (auto* panel : {&screen->winPanel, &screen->losePanel})
      *panel = platform::CreateGameObject("Panel", &root.transform());
    screen->RetryBtn =
        platform::CreateGameObject("Retry", &screen->losePanel->transform()).AddComponent<platform::Button>();
    // The win chain: a root on the win panel and one reward panel.
    platform::DeferredAwake deferred(engine.scene());
    // Both CompositePanels are in place before Close is called on the win panel. Without the
    // deferral the root would be added at a moment when it has no panel below it.
    screen->winPanel->AddComponent<CompositePanel>();
    rewardPanel = &platform::CreateGameObject("Reward", &screen->winPanel->transform()).AddComponent<CompositePanel>();
    deferred.Close(*screen->winPanel);
    // Made after the screen has its type, panels and button, so the manager meets a finished
    // screen.
    platform::CreateGameObject("UIManager").AddComponent<tovarn::UIManager>();
    tovarn::Bootstrap::OnSaveEvent.Add([this] { ++saves; });
    // Signals are kept in order of arrival, because WinCountsTheLevel compares the whole list,
    // order included.
    platform::SignalHub::Get<tovarn::DailyMissionSignal>().AddListener(
        [this](tovarn::EDailyMissionType type) { missions.push_back(type); });
    // A win has to lead from 4 to 5 and a loss has to leave 4. The two keys tell a loss, which
    // keeps them, from a finished win chain, which brings them to zero.
    player->completedLevelCount = 4;
    player->levelCount = 4;
    player->LevelRewardInfo.KeysCount = 2;
  }
  // A destructor's body runs before the members are destroyed, so the statics are reset while the
  // engine and the counters captured by the listeners still exist.
  ~ResultFlowTest() override { Reset(); }
  static void Reset() { tovarn::ResetRunStatics(); }

  // The outcome has to be in the record before OnInit runs, and saving goes before showing. The
  // tick gives the new components one frame between being made and OnInit. A second call makes a
  // new pair of systems, and save and show then point to the latest ones.
  void Enter(bool win, bool boss = false) {
    game->win = win;
    game->LevelInfo.IsBossLevel = boss;
    save = &Make<SaveResultDataSystem>();
    show = &Make<ShowResultSystem>();
    engine.Tick(0.02f);
    save->OnInit();
    show->OnInit();
  }
  template <class T>
  T& Make() {
    T& system = platform::CreateGameObject(typeid(T).name()).template AddComponent<T>();
    // Injection happens before Enter's tick, so the records are there by the system's first frame.
    // The injector gets raw pointers; the fixture's shared pointers keep the records alive.
    tovarn::InjectionsInstaller::Inject({&system}, {player.get(), config.get(), game.get()});
    return system;
  }
  // One second is 50 frames of 0.02 s. Adding 0.5 before the cast rounds to the nearest frame: 2.9
  // s gives 145.5, cut to 145, where a product just under 145 would otherwise lose a frame. It
  // suits non-negative times.
  void Seconds(float seconds) { engine.Ticks(static_cast<int>(seconds * 50 + 0.5f), 0.02f); }

  platform::Engine engine;
  std::shared_ptr<tovarn::PlayerData> player = std::make_shared<tovarn::PlayerData>();
  std::shared_ptr<tovarn::GameConfig> config = std::make_shared<tovarn::GameConfig>();
  std::shared_ptr<tovarn::GameData> game = std::make_shared<tovarn::GameData>();
  platform::ScriptedPublisherSdk* sdk = nullptr;
  tovarn::ResultUIScreen* screen = nullptr;
  CompositePanel* rewardPanel = nullptr;
  SaveResultDataSystem* save = nullptr;
  ShowResultSystem* show = nullptr;
  int saves = 0;
  int reloads = 0;
  std::vector<tovarn::EDailyMissionType> missions;
};

TEST_F(ResultFlowTest, LossKeepsTheCountersAndRetryRestartsOnce) {
  Enter(false);
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(screen->losePanel->activeSelf());
  // The three-second limit is caught from both sides: 145 frames (2.9 s) leave the panel hidden,
  // and 10 more (3.1 s) must have shown it. Enter's own tick comes before OnInit and is not part
  // of the wait.
  Seconds(2.9f);
  EXPECT_FALSE(screen->losePanel->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(screen->losePanel->activeSelf());
  EXPECT_FALSE(screen->winPanel->activeSelf());
  // Both presses fall within one frame, before the engine can carry out the load, so the second
  // still meets a live screen and must add no second reload.
  screen->RetryBtn->onClick.Invoke();
  screen->RetryBtn->onClick.Invoke();
  engine.Tick(0.02f);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(player->completedLevelCount, 4);
  EXPECT_EQ(player->levelCount, 4);
  EXPECT_TRUE(missions.empty());
  EXPECT_EQ(player->LevelRewardInfo.KeysCount, 2);  // kept for a later win
  EXPECT_EQ(sdk->Count("LevelFailed 4"), 1);
}

TEST_F(ResultFlowTest, WinCountsTheLevel) {
  struct Case {
    bool boss;
    std::vector<tovarn::EDailyMissionType> missions;
    int bosses;
  };
  const Case cases[] = {
      {false, {tovarn::EDailyMissionType::CompleteLevels}, 0},
      {true, {tovarn::EDailyMissionType::CompleteLevels, tovarn::EDailyMissionType::BossWin}, 1},
  };
  // The cases share one scene, so the counters that the checks read are put back first. No seconds
  // pass after OnInit, which means the checks see its work and not that of the panels.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boss ? "boss" : "ordinary");
    player->completedLevelCount = player->levelCount = 4;
    player->completedBossCount = 0;
    missions.clear();
    saves = 0;
    Enter(true, c.boss);
    EXPECT_EQ(player->completedLevelCount, 5);
    EXPECT_EQ(player->levelCount, 5);
    EXPECT_EQ(player->completedBossCount, c.bosses);
    EXPECT_EQ(missions, c.missions);
    // A win is expected to save twice, where the loss test expects one save.
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(game->LevelRewardInfo.Money, 100);
  }
}

// The level's coins wait for the multiplier panel, which banks them; the result's own saves
// neither bank nor pay, and coins banked by an earlier win stay for the next collect.
TEST_F(ResultFlowTest, TheResultLeavesTheLevelsCoinsToTheMultiplierPanel) {
  for (const bool win : {false, true}) {
    SCOPED_TRACE(win ? "win" : "loss");
    // The numbers show where coins went wrong: paying the level's 100 would turn the balance of 40
    // into 140, and banking them would turn the earlier 100 into 200.
    player->Currencies.Money(40);
    player->rewardInfo.Money = 100;
    player->completedLevelCount = 4;
    std::vector<int> levels;  // completed levels at each save
    // The listener holds a reference to a vector that lives for one pass of the loop, so it must
    // be removed before the pass ends. The Clear below does that, and it also drops the fixture's
    // own save counter, which this test doesn't read.
    tovarn::Bootstrap::OnSaveEvent.Add([this, &levels] { levels.push_back(player->completedLevelCount); });
    Enter(win);
    ASSERT_FALSE(levels.empty());
    // The last save counts, since it is the one a reload would find: after a win it must already
    // hold level 5.
    EXPECT_EQ(levels.back(), win ? 5 : 4);
    EXPECT_EQ(game->LevelRewardInfo.Money, 100);
    EXPECT_EQ(player->rewardInfo.Money, 100);
    EXPECT_EQ(player->Currencies.Money(), 40);
    tovarn::Bootstrap::OnSaveEvent.Clear();
  }
}

TEST_F(ResultFlowTest, TheWinPanelStartsItsChainAndTheChainsEndStartsTheNextLevel) {
  Enter(true);
  Seconds(2.9f);
  EXPECT_FALSE(screen->winPanel->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(screen->winPanel->activeSelf());
  EXPECT_TRUE(rewardPanel->gameObject().activeSelf());
  // The win is reported with the counter already raised, hence 5, while a loss reports the
  // unchanged 4.
  EXPECT_EQ(sdk->Count("LevelCompleted 5"), 1);
  EXPECT_EQ(reloads, 0);
  // The list is static and would outlive the scene, so one coin is parked here to prove that the
  // restart empties it.
  CoinsSpawner::freeCoins.emplace_back(platform::CreateGameObject("ParkedCoin").transform());
  // The reward panel is done, twice over: the chain ends, the level restarts once.
  rewardPanel->getTopParent().ActivateNext();
  EXPECT_FALSE(screen->winPanel->activeSelf());  // gone while an interstitial would play
  rewardPanel->getTopParent().ActivateNext();
  engine.Tick(0.02f);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(player->LevelRewardInfo.KeysCount, 0);
  EXPECT_TRUE(CoinsSpawner::freeCoins.empty());
}

TEST_F(ResultFlowTest, InterstitialComesFirstOnceTheGameHasRunAWhile) {
  // With autoFinish off the interstitial stays open until CloseInterstitial. That lets the test
  // look at the state in between: one ad shown, the panel hidden and no reload yet.
  sdk->autoFinish = false;
  platform::Time::realtimeSinceStartup = 40;
  Enter(false);
  Seconds(3.1f);
  screen->RetryBtn->onClick.Invoke();
  screen->RetryBtn->onClick.Invoke();
  engine.Tick(0.02f);
  EXPECT_EQ(sdk->Count("ShowInterstitial"), 1);
  EXPECT_EQ(reloads, 0);
  EXPECT_FALSE(screen->losePanel->activeSelf());
  sdk->CloseInterstitial();
  engine.Tick(0.02f);
  EXPECT_EQ(reloads, 1);
}

}  // namespace
}  // namespace vendaloo

namespace vendaloo {
namespace {

// The win's confetti and feedback, and the result leaving no way out but its panels.
TEST_F(ResultFlowTest, AWinPlaysTheConfettiAndTheResultHidesTheRestart) {
  for (const bool win : {false, true}) {
    SCOPED_TRACE(win ? "win" : "loss");
    platform::GameObject& overlayObject = platform::CreateGameObject("Overlay");
    auto& overlay = overlayObject.AddComponent<tovarn::CommonCanvasComponent>();
    overlay.restartTrigger =
        platform::CreateGameObject("Restart", &overlayObject.transform()).AddComponent<platform::EventTrigger>();
    // Each pass gets a new overlay, so the second checks its own trigger and not one that the
    // first has already hidden.
    screen->commonCanvasComponent = overlay;
    platform::GameObject& confetti = platform::CreateGameObject("Confetti");
    auto& effect = confetti.AddComponent<platform::ParticleSystem>();
    // With this off, isPlaying after OnInit tells of the result's doing and not of an effect that
    // started by itself.
    effect.playOnAwake = false;
    auto& spawn = confetti.AddComponent<VFXSpawn>();
    spawn.spawnedObejcts.emplace_back(effect);
    game->win = win;
    // Enter can't be used here, because it goes straight on to OnInit and the spawn has to be
    // assigned to the show system before that.
    save = &Make<SaveResultDataSystem>();
    show = &Make<ShowResultSystem>();
    show->VFXSpawn = spawn;
    engine.Tick(0.02f);  // the effects are stopped at start
    EXPECT_FALSE(effect.isPlaying());
    save->OnInit();
    show->OnInit();
    EXPECT_EQ(effect.isPlaying(), win);
    EXPECT_FALSE(overlay.restartTrigger->gameObject().activeSelf());
  }
}

}  // namespace
}  // namespace vendaloo
