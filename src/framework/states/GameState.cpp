/*
 * Runs a state together with its substates. The constructor sorts the systems by lifecycle
 * interface, and ContactStates places other states before and after this one in a single list.
 * Activate walks that list, opening screens, emptying the run lists and initialising systems,
 * while a routine refills the run lists later. RunUpdate and RunFixedUpdate walk the same list,
 * and Deactivate disposes what a later activation will initialise again.
 */
#include "framework/states/GameState.h"

#include "framework/screens/UIManager.h"
#include "framework/states/RoutineHost.h"
#include "platform/Routine.h"

namespace tovarn {

namespace {

// Resumes after the current frame's regular updates, the point at which the main loop runs
// deferred continuations; a state activated before or during the updates of a frame
// therefore gets its first update in the next frame.
platform::WaitAwaitable AfterThisFrameUpdates() {
  return platform::WaitUntil([] { return true; });
}

// Holds the state weakly, so a pending routine does not keep it alive and simply ends if it is
// gone.
platform::Routine RestoreUpdateLists(std::weak_ptr<GameState> weak) {
  co_await AfterThisFrameUpdates();
  auto state = weak.lock();
  if (!state) co_return;
  state->UpdateSystems = state->setupedUpdateSystems;
  state->FixedUpdateSystems = state->setupedFixedUpdateSystem;
}

template <class I>
void AddIfImplements(std::vector<SystemLink<I>>& list, GameSystem& system) {
  // Tests the system's real class, so one system can enter several lists, or none.
  if (auto* facet = dynamic_cast<I*>(&system)) list.emplace_back(system, *facet);
}

}  // namespace

GameState::GameState(EGamestate type, bool restarting, std::vector<EGamestate> additionalScreens,
                     const std::vector<GameSystem*>& systems)
    : Type(type), isRestarting(restarting), AdditionalScreens(std::move(additionalScreens)) {
  for (GameSystem* system : systems) {
    Systems.emplace_back(system);
    AddIfImplements(InitingSystem, *system);
    AddIfImplements(DisposingSystem, *system);
    AddIfImplements(setupedUpdateSystems, *system);
    AddIfImplements(setupedFixedUpdateSystem, *system);
  }
  // The state is its own first entry, so the walks below need no special case when there are no
  // substates.
  StatesIncludingSubstates.push_back(this);
}

void GameState::ContactStates(const std::vector<GameState*>& statesInTheBegining,
                              const std::vector<GameState*>& statesInTheEnd) {
  // For state C, [A] and [B] turn [C] into [A, C, B]. Only the given states are inserted, not
  // their own substates.
  std::vector<GameState*> combined = statesInTheBegining;
  combined.insert(combined.end(), StatesIncludingSubstates.begin(), StatesIncludingSubstates.end());
  combined.insert(combined.end(), statesInTheEnd.begin(), statesInTheEnd.end());
  StatesIncludingSubstates = std::move(combined);
}

void GameState::Activate() {
  // An initialising system may change the state and so re-enter; walk a copy.
  const std::vector<GameState*> entries = StatesIncludingSubstates;
  for (GameState* entry : entries) {
    OpenScreens(*entry);
    PrepareUpdateLists(*entry);
    Initialise(*entry);
  }
}

void GameState::OpenScreens(GameState& entry) {
  // OpenScreen closes the other screens, so only the activated state uses it; a substate
  // contributes just its additional screens.
  if (&entry == this) UIManager::OpenScreen(entry.Type);
  for (EGamestate screen : entry.AdditionalScreens) UIManager::OpenScreenAdditionaly(screen);
}

void GameState::PrepareUpdateLists(GameState& entry) {
  entry.UpdateSystems.clear();
  entry.FixedUpdateSystems.clear();
  // weak_from_this works only for states owned by a shared_ptr, as GameStateInstaller creates
  // them.
  RoutineHost::Run(RestoreUpdateLists(entry.weak_from_this()));
}

void GameState::Initialise(GameState& entry) {
  // A restarting state initialises at every activation, another one only the first time.
  if (!entry.isRestarting && entry.isInited) return;
  // Walks a copy, so an OnInit that re-enters activation cannot disturb the loop.
  const auto systems = entry.InitingSystem;
  for (const auto& system : systems)
    if (system) system->OnInit();
  entry.isInited = true;
}

void GameState::Deactivate(bool ignoreCheck) {
  // The forced form covers only this state's own systems. GameRestart calls it on each state, so
  // walking the substates too would dispose shared ones more than once.
  if (ignoreCheck) {
    const auto systems = DisposingSystem;
    for (const auto& system : systems)
      if (system) system->OnDispose();
    return;
  }
  const std::vector<GameState*> entries = StatesIncludingSubstates;
  for (GameState* entry : entries) {
    // Counterpart of the check in Initialise: a state that initialises once keeps its systems
    // through state changes and is disposed only by the forced form.
    if (!entry->isRestarting || !entry->isInited) continue;
    const auto systems = entry->DisposingSystem;
    for (const auto& system : systems)
      if (system) system->OnDispose();
    // Prevents a second disposal before the next initialisation, also when several states share
    // this entry as a substate.
    entry->isInited = false;
  }
}

void GameState::RunUpdate() {
  // A state change during the walk swaps the lists; the walk finishes over the old ones.
  const std::vector<GameState*> entries = StatesIncludingSubstates;
  for (GameState* entry : entries) {
    const auto systems = entry->UpdateSystems;
    // Each link is tested just before its call, because an earlier system in the walk may have
    // destroyed this one's object.
    for (const auto& system : systems)
      if (system) system->OnUpdate();
  }
}

void GameState::RunFixedUpdate() {
  const std::vector<GameState*> entries = StatesIncludingSubstates;
  for (GameState* entry : entries) {
    const auto systems = entry->FixedUpdateSystems;
    for (const auto& system : systems)
      if (system) system->OnFixedUpdate();
  }
}

}  // namespace tovarn
