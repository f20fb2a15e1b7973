/*
 * Checks the order in which game states are started, changed, updated, refused and restarted.
 * Probe systems attached to the states write their calls to one shared list, and the tests compare
 * that list, the counting screens and the log with what Bootstrap and the state machine report.
 * Each scene is built in full, with states, systems, screens and manager, before AddCore, and the
 * first frame then performs the start. Later changes through Bootstrap run at once, while updates,
 * delayed changes and reloads need further frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "framework/FrameworkFixture.h"
#include "framework/StateProbes.h"
#include "framework/events/GameSignals.h"
#include "framework/pooling/PoolingSystem.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/SceneManager.h"
#include "platform/Signals.h"
#include "platform/Time.h"

namespace tovarn {
namespace {

using namespace tovarn::testing;

class GameStateTest : public FrameworkTest {
 protected:
  // The call list is shared by all tests in the process, so each one begins by emptying it.
  GameStateTest() { Calls().clear(); }

  static bool Has(const std::string& call) { return CountOf(call) > 0; }
  // A call that was not recorded gets the size of the list and so sorts after every recorded one.
  // An order check alone does not prove that the later call happened; Has does.
  static size_t IndexOf(const std::string& call) {
    auto found = std::find(Calls().begin(), Calls().end(), call);
    return static_cast<size_t>(found - Calls().begin());
  }
};

// A screen whose visual root is its first child, counting how often it opens.
class CountingScreen : public UIScreen {
 public:
  // Counts repeated openings too, which the active flag cannot show when a screen is already open.
  int opened = 0;
  void Open() override {
    ++opened;
    UIScreen::Open();
  }
};

// S lets a test put in a subclass such as CountingScreen and get it back with its own type.
template <class S = UIScreen>
S& AddScreen(EGamestate type) {
  platform::GameObject& object = platform::CreateGameObject("Screen " + FramerokExtensions::GetName(type));
  platform::CreateGameObject("view", &object.transform());
  auto& screen = object.AddComponent<S>();
  screen.type = type;
  return screen;
}

TEST_F(GameStateTest, FirstStateIsInitialisedBeforeAnyUpdateAndNotUpdatedInItsActivationFrame) {
  auto& drawing = AddState(EGamestate::Drawing, {EGamestate::Game});
  AddSystem<Probe<1>>(drawing);
  AddCore({EGamestate::Drawing});

  Frames(1);
  // Comparing the whole list also rules out any fixed or normal update in the first frame.
  EXPECT_EQ(Calls(), std::vector<std::string>{"P1.Init"});
  EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Drawing);

  Frames(1);
  EXPECT_TRUE(Has("P1.Fixed"));
  EXPECT_TRUE(Has("P1.Update@2"));
  EXPECT_LT(IndexOf("P1.Fixed"), IndexOf("P1.Update@2"));
}

TEST_F(GameStateTest, ReturningToANonRestartingStateDoesNotInitialiseItAgain) {
  auto& menu = AddState(EGamestate::Menu, {EGamestate::Shop});
  AddSystem<Probe<1>>(menu);
  auto& shop = AddState(EGamestate::Shop, {EGamestate::Menu}, true);
  AddSystem<Probe<2>>(shop);
  AddCore({EGamestate::Menu});
  Frames(1);

  Bootstrap::ChangeGameState(EGamestate::Shop);
  Bootstrap::ChangeGameState(EGamestate::Menu);
  // Menu, Shop, Menu, Shop: the restarting Shop is initialised on both visits and disposed once,
  // on leaving the first, since the second has not ended. Menu keeps its single Init and is not
  // disposed.
  Bootstrap::ChangeGameState(EGamestate::Shop);
  EXPECT_EQ(CountOf("P1.Init"), 1);
  EXPECT_EQ(CountOf("P1.Dispose"), 0);
  EXPECT_EQ(CountOf("P2.Init"), 2);
  EXPECT_EQ(CountOf("P2.Dispose"), 1);
  EXPECT_EQ(Bootstrap::GetLastGamestate(), EGamestate::Menu);
}

TEST_F(GameStateTest, RefusedTransitionLogsAndReactivatesTheCurrentState) {
  // Only Game is allowed from here. Menu exists as a state below, so the refusal comes from this
  // list and not from a missing state. The restarting flag makes the re-activation visible as a
  // Dispose and a second Init.
  auto& drawing = AddState(EGamestate::Drawing, {EGamestate::Game}, true);
  AddSystem<Probe<1>>(drawing);
  AddState(EGamestate::Game, {});
  AddState(EGamestate::Menu, {});
  auto& screen = AddScreen<CountingScreen>(EGamestate::Drawing);
  platform::CreateGameObject("UI").AddComponent<UIManager>();
  AddCore({EGamestate::Drawing});
  Frames(2);
  ASSERT_EQ(screen.opened, 1);
  platform::LogCapture log;

  Bootstrap::ChangeGameState(EGamestate::Menu);
  // The change is announced before it is checked, so a refused one leaves this line as well.
  EXPECT_TRUE(log.Contains("Changing game state to: Menu", platform::LogLevel::Info));
  EXPECT_TRUE(log.Contains("Not allowed transition from Drawing to Menu!", platform::LogLevel::Error));
  EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Drawing);
  EXPECT_EQ(screen.opened, 2);
  EXPECT_EQ(CountOf("P1.Dispose"), 1);
  EXPECT_EQ(CountOf("P1.Init"), 2);

  // Re-activation re-prepares the update lists: one frame without updates.
  Calls().clear();
  // Two frames have run already, so this is frame 3 and the next one is frame 4.
  Frames(1);
  EXPECT_FALSE(Has("P1.Update@3"));
  Frames(1);
  EXPECT_TRUE(Has("P1.Update@4"));
}

// An empty list means that no change is allowed, not that every change is.
TEST_F(GameStateTest, StateWithoutAllowedTransitionsRefusesEveryChange) {
  AddState(EGamestate::Result, {});
  AddState(EGamestate::Loading, {});
  AddCore({EGamestate::Result});
  Frames(1);
  platform::LogCapture log;
  Bootstrap::ChangeGameState(EGamestate::Loading);
  EXPECT_TRUE(log.Contains("Not allowed transition from Result to Loading!", platform::LogLevel::Error));
  EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Result);
}

TEST_F(GameStateTest, ChangeRequestedFromOnInitRunsInsideTheOuterChange) {
  auto& loading = AddState(EGamestate::Loading, {EGamestate::Drawing});
  // Added before Probe 1 so that its request goes out while Probe 1 still waits for its Init. That
  // is what puts P2.Init ahead of P1.Init in the list below.
  AddSystem<ChangeStateSystem>(loading)._state = EGamestate::Drawing;
  AddSystem<Probe<1>>(loading);
  auto& drawing = AddState(EGamestate::Drawing, {EGamestate::Menu});
  AddSystem<Probe<2>>(drawing);
  auto& menu = AddState(EGamestate::Menu, {});
  AddSystem<Probe<3>>(menu);
  AddCore({EGamestate::Loading, EGamestate::Menu});
  Frames(1);

  // The inner state is activated first, then the outer state's remaining systems initialise;
  // the further entry of the start order follows.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"P2.Init", "P1.Init", "P3.Init"}));
  EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Menu);
  // Drawing was entered in between, yet Loading is reported as the last state.
  EXPECT_EQ(Bootstrap::GetLastGamestate(), EGamestate::Loading);
}

TEST_F(GameStateTest, SystemOnInactiveChildTakesNoPart) {
  auto& drawing = AddState(EGamestate::Drawing, {});
  AddSystem<Probe<1>>(drawing);
  // Switched off before the start collects the systems, so it is left out of the registry as well
  // as of the calls.
  AddSystem<Probe<2>>(drawing).gameObject().SetActive(false);
  AddCore({EGamestate::Drawing});
  Frames(3);
  EXPECT_TRUE(Has("P1.Init"));
  EXPECT_FALSE(std::any_of(Calls().begin(), Calls().end(), [](const std::string& c) { return c.starts_with("P2"); }));
  EXPECT_EQ(Bootstrap::systems.size(), 1u);
  EXPECT_THROW(Bootstrap::GetSystem<Probe<2>>(), std::out_of_range);
  // Each system sits on a child object of its state, and the first one added is child 0.
  EXPECT_EQ(&Bootstrap::GetSystem<Probe<1>>(), drawing.transform().GetChild(0)->gameObject().GetComponent<Probe<1>>());
}

TEST_F(GameStateTest, TwoSystemsOfOneClassStopTheBuild) {
  auto& drawing = AddState(EGamestate::Drawing, {});
  AddSystem<Probe<1>>(drawing);
  auto& game = AddState(EGamestate::Game, {});
  // The two are in different states and still clash, because systems are looked up by class across
  // all states. This is why the probes carry a number: Probe 1 and Probe 2 are separate classes.
  AddSystem<Probe<1>>(game);
  CoreObjects core = AddCore({EGamestate::Drawing});
  // Start is called directly, without running a frame, so that the exception can be checked here.
  EXPECT_THROW(core.installer->Start(), std::invalid_argument);
}

TEST_F(GameStateTest, SubstatesRunWithTheirStateAndOnlyEndSubstateScreensStayOpen) {
  auto& game = AddState(EGamestate::Game, {});
  AddSystem<Probe<1>>(game);
  game.useAdditionalStates = true;
  // Substates listed here come before the state itself and those of the next list after it, so the
  // expected order is Pause, Game, CurrencyShared for both Init and Update.
  game.additionalStatesInTheBegining = {EGamestate::Pause};
  game.additionalStatesInTheEnd = {EGamestate::CurrencyShared};
  auto& pause = AddState(EGamestate::Pause, {});
  AddSystem<Probe<2>>(pause);
  pause.useAdditionalScreens = true;
  pause.additionalScreens = {EGamestate::Settings};
  auto& shared = AddState(EGamestate::CurrencyShared, {});
  AddSystem<Probe<3>>(shared);
  shared.useAdditionalScreens = true;
  shared.additionalScreens = {EGamestate::Shop};
  auto& settingsScreen = AddScreen<CountingScreen>(EGamestate::Settings);
  auto& shopScreen = AddScreen(EGamestate::Shop);
  auto& gameScreen = AddScreen(EGamestate::Game);
  platform::CreateGameObject("UI").AddComponent<UIManager>();
  AddCore({EGamestate::Game});
  Frames(2);

  EXPECT_EQ(IndexOf("P2.Init"), 0u);
  EXPECT_LT(IndexOf("P1.Init"), IndexOf("P3.Init"));
  EXPECT_LT(IndexOf("P2.Update@2"), IndexOf("P1.Update@2"));
  EXPECT_LT(IndexOf("P1.Update@2"), IndexOf("P3.Update@2"));
  // The count proves that the screen really was opened, so the inactive flag below means closed
  // again rather than never shown.
  EXPECT_EQ(settingsScreen.opened, 1);
  EXPECT_FALSE(settingsScreen.screen->activeSelf());  // closed again by the state's own screen
  EXPECT_TRUE(gameScreen.screen->activeSelf());
  EXPECT_TRUE(shopScreen.screen->activeSelf());
}

// Records, as it is initialised or disposed, which state the machine and Bootstrap stand in.
template <int N>
class ChangeWitness : public GameSystem, public IIniting, public IDisposing {
 public:
  // Must be set after AddCore and before the first frame, since Record follows this pointer on the
  // first Init.
  GameStateInstaller* installer = nullptr;
  std::optional<EGamestate> requestOnInit;
  void OnInit() override {
    Record("Init");
    // Runs after the Record call, so this system's own line stands before whatever the nested
    // change records.
    if (requestOnInit) Bootstrap::ChangeGameState(*requestOnInit);
  }
  void OnDispose() override { Record("Dispose"); }

 private:
  // Writes both views of the current state side by side, for example "W2.Init machine Game current
  // Drawing" in the middle of a change from Drawing to Game.
  void Record(const std::string& call) {
    Calls().push_back("W" + std::to_string(N) + "." + call + " machine " +
                      FramerokExtensions::GetName(installer->fsm().CurrentStateKey()) + " current " +
                      FramerokExtensions::GetName(Bootstrap::GetCurrentGamestate()));
  }
};

// The old state is taken down while the machine still stands in it, then the machine changes,
// then the new state comes up; Bootstrap's current state follows only at the end.
TEST_F(GameStateTest, AChangeDeactivatesTheOldStateThenChangesThenActivatesTheNew) {
  // The restarting flag is needed here: without it the state would not be disposed on leaving and
  // the first expected line would be missing.
  auto& drawing = AddState(EGamestate::Drawing, {EGamestate::Game}, true);
  auto& first = AddSystem<ChangeWitness<1>>(drawing);
  auto& game = AddState(EGamestate::Game, {});
  auto& second = AddSystem<ChangeWitness<2>>(game);
  CoreObjects core = AddCore({EGamestate::Drawing});
  first.installer = second.installer = core.installer;
  Frames(1);
  // Drops the Init that the start recorded for Drawing, leaving only the change itself.
  Calls().clear();
  Bootstrap::ChangeGameState(EGamestate::Game);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"W1.Dispose machine Drawing current Drawing",
                                               "W2.Init machine Game current Drawing"}));
  EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Game);
  EXPECT_EQ(Bootstrap::GetLastGamestate(), EGamestate::Drawing);
}

// A change requested while a change is under way: lastState is the state before the outer one.
TEST_F(GameStateTest, NestedChangeTakesTheStateBeforeTheOuterChangeAsLastState) {
  auto& loading = AddState(EGamestate::Loading, {EGamestate::Drawing});
  auto& drawing = AddState(EGamestate::Drawing, {EGamestate::Menu});
  auto& inner = AddSystem<ChangeWitness<1>>(drawing);
  inner.requestOnInit = EGamestate::Menu;
  AddState(EGamestate::Menu, {});
  CoreObjects core = AddCore({EGamestate::Loading});
  inner.installer = core.installer;
  Frames(1);
  // Loading changes to Drawing, whose system asks for Menu during its Init. Both changes are over
  // when this returns: the current state is Menu, and the last one is Loading, not Drawing.
  Bootstrap::ChangeGameState(EGamestate::Drawing);
  EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Menu);
  EXPECT_EQ(Bootstrap::GetLastGamestate(), EGamestate::Loading);
  (void)loading;
}

TEST_F(GameStateTest, DelayedChangeWaitsOnGameTime) {
  AddState(EGamestate::Drawing, {EGamestate::Game});
  AddState(EGamestate::Game, {});
  CoreObjects core = AddCore({EGamestate::Drawing});
  Frames(1);
  // At half speed 0.5 s of game time take a real second: 50 frames, not 25.
  platform::Time::timeScale = 0.5f;
  core.installer->fsm().ChangeState(EGamestate::Game, 0.5f);
  // At 0.02 s a frame and half speed this is 0.4 s of game time, still short of 0.5. Counted in
  // real time it would be 0.8 s, so a delay that ignored the scale would already have fired.
  Frames(40);
  EXPECT_EQ(core.installer->fsm().CurrentStateKey(), EGamestate::Drawing);
  // Brings the total to 52 frames or 0.52 s of game time, two frames past the limit.
  Frames(12);
  // The scale is static and would otherwise slow down whatever runs next.
  platform::Time::timeScale = 1;
  EXPECT_EQ(core.installer->fsm().CurrentStateKey(), EGamestate::Game);
}

// Counts writes of the player record.
class CountingStore : public platform::MemoryPrefsStore {
 public:
  // The count goes to an integer of the caller, because the store itself is handed over to Prefs.
  explicit CountingStore(int& saves) : saves_(saves) {}
  void Set(const std::string& key, const std::string& value) override {
    // Other keys are stored without being counted.
    if (key == "saveKey") ++saves_;
    MemoryPrefsStore::Set(key, value);
  }

 private:
  int& saves_;
};

// Registered as the scene's builder, so it runs on the first load and again on the reload, each
// time making new states, systems and core.
void BuildRestartScene(platform::Scene&) {
  auto& drawing = AddState(EGamestate::Drawing, {EGamestate::Game});
  AddSystem<Probe<1>>(drawing);
  auto& game = AddState(EGamestate::Game, {}, true);
  AddSystem<Probe<2>>(game);
  AddCore({EGamestate::Drawing});
}

TEST_F(GameStateTest, GameRestartDisposesClearsSavesOnceAndReloads) {
  int saves = 0;
  // Installed before the scene loads, so the count covers the first start too. The expected total
  // of 1 thus leaves room for the restart's save alone.
  platform::Prefs::Use(std::make_unique<CountingStore>(saves));
  constexpr int kScene = 91;
  platform::SceneManager::RegisterScene(kScene, BuildRestartScene);
  engine.LoadSceneNow(kScene);
  Frames(2);
  PlayerData* oldPlayer = Bootstrap::GetSystem<Probe<1>>().Player();
  GameData* oldGame = Bootstrap::GetSystem<Probe<1>>().Game();
  ASSERT_NE(oldPlayer, nullptr);
  ASSERT_NE(oldGame, nullptr);
  // The ids are copied now so that the comparison after the reload does not have to touch the old
  // records.
  const int oldGameId = oldGame->GetInstanceID();
  const int oldPlayerId = oldPlayer->GetInstanceID();
  // Changed in memory only. Finding 5 again after the reload shows that the restart wrote the
  // record before it was replaced.
  oldPlayer->levelCount = 5;
  // This listener and the pool below exist only to give the restart something to clear.
  platform::SignalHub::Get<AddBluePrintSignal>().AddListener([](const std::string&) {});
  platform::Prefab bullet("Bullet", [](platform::GameObject&) {});
  PoolingSystem::InitPool(bullet, 2, false, 0);

  // Disposal, saving and clearing are complete when this returns, as no frame runs before the
  // checks.
  Bootstrap::GameRestart(kScene);
  EXPECT_EQ(CountOf("P1.Dispose"), 1);
  EXPECT_EQ(CountOf("P2.Dispose"), 1);  // never activated, disposed all the same
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(platform::SignalHub::Get<AddBluePrintSignal>().listenerCount(), 0u);
  EXPECT_FALSE(PoolingSystem::HasPool("Bullet"));
  EXPECT_FALSE(Bootstrap::OnSaveEvent.HasHandlers());
  EXPECT_FALSE(Bootstrap::OnGameStartEvent.HasHandlers());
  EXPECT_FALSE(Bootstrap::OnGamePreStartEvent.HasHandlers());
  EXPECT_FALSE(Bootstrap::OnStateChangedEvent.HasHandlers());

  Frames(2);  // the reload happens at the end of the first frame, the new start in the next
  // Fetched again, because the reload has built another probe. The count of two Inits spans both
  // loads, since the list is not cleared in between.
  auto& probe = Bootstrap::GetSystem<Probe<1>>();
  EXPECT_EQ(CountOf("P1.Init"), 2);
  ASSERT_NE(probe.Game(), nullptr);
  EXPECT_NE(probe.Game()->GetInstanceID(), oldGameId);
  EXPECT_NE(probe.Player()->GetInstanceID(), oldPlayerId);
  EXPECT_EQ(probe.Player()->levelCount, 5);
  EXPECT_EQ(Bootstrap::itemsToInject.size(), 3u);  // no growth from reload to reload
}

}  // namespace
}  // namespace tovarn
