/*
 * Turns the scene's setup objects into a state machine, publishes the result through Bootstrap's
 * statics and carries out state changes. Start builds states and registry, links substates,
 * selects the first state and subscribes to Bootstrap's events, but activates nothing. It has to
 * run before Bootstrap::Start, whose start event triggers ActivateStates; later requests arrive
 * through the state change event.
 */
#include "framework/states/GameStateInstaller.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "framework/states/Bootstrap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace tovarn {

namespace {

// Takes at most one system from each child, in child order, which becomes the order in which the
// state runs them.
std::vector<GameSystem*> CollectSystems(const GameStateSetuper& setuper,
                                        std::unordered_map<std::type_index, platform::Ref<GameSystem>>& registry) {
  std::vector<GameSystem*> systems;
  for (platform::Transform* child : setuper.transform().children()) {
    platform::GameObject& object = child->gameObject();
    // An inactive child is left out of both the state and the registry, so Bootstrap::GetSystem
    // throws for its class.
    if (!object.activeInHierarchy()) continue;
    GameSystem* system = object.GetComponent<GameSystem>();
    if (!system) continue;
    // The registry is shared by all setup objects, so a system class may occur once across all
    // states, not once per state.
    if (!registry.emplace(typeid(*system), platform::Ref<GameSystem>(system)).second)
      throw std::invalid_argument("Two game systems of one class: " + object.name);
    systems.push_back(system);
  }
  return systems;
}

// The pointers stay owned by the machine; GetState throws for a key that has no state.
std::vector<GameState*> LookUp(FSMProcessor<EGamestate, GameState>& fsm, const std::vector<EGamestate>& keys) {
  std::vector<GameState*> states;
  for (EGamestate key : keys) states.push_back(&fsm.GetState(key));
  return states;
}

}  // namespace

std::vector<GameStateSetuper*> GameStateInstaller::Setupers() const {
  if (getFromScene) return platform::FindObjectsOfType<GameStateSetuper>();
  std::vector<GameStateSetuper*> setupers;
  for (const auto& setuper : gameStateSetupers)
    if (setuper) setupers.push_back(setuper.Get());
  return setupers;
}

void GameStateInstaller::Start() {
  // Without useArray the start order is just firstGameState.
  statesOrder_ = useArray ? gameStatesOrder : std::vector<EGamestate>{firstGameState};
  fsm_ = std::make_unique<FSMProcessor<EGamestate, GameState>>();

  const std::vector<GameStateSetuper*> setupers = Setupers();
  std::unordered_map<std::type_index, platform::Ref<GameSystem>> registry;
  for (GameStateSetuper* setuper : setupers) {
    auto state = std::make_shared<GameState>(
        setuper->type, setuper->isRestarting,
        setuper->useAdditionalScreens ? setuper->additionalScreens : std::vector<EGamestate>{},
        CollectSystems(*setuper, registry));
    fsm_->AddState(setuper->type, std::move(state), setuper->allowedTransitions);
  }
  // A second pass, because a substate may come from a setup object later in the list and must
  // already be in the machine.
  for (GameStateSetuper* setuper : setupers) {
    if (!setuper->useAdditionalStates) continue;
    fsm_->GetState(setuper->type)
        .ContactStates(LookUp(*fsm_, setuper->additionalStatesInTheBegining),
                       LookUp(*fsm_, setuper->additionalStatesInTheEnd));
  }
  // Only selects the state; its screens and systems wait for the start event. An empty order
  // leaves no state current.
  if (!statesOrder_.empty()) fsm_->SetState(statesOrder_.front());

  Bootstrap::gameStates = fsm_->GetAllStates();
  // Replaces the registry of the previous scene load as a whole.
  Bootstrap::systems = std::move(registry);
  // Shares ownership with the machine, so the state stays valid even after this installer is
  // destroyed.
  Bootstrap::currentState = fsm_->State() ? fsm_->State()->shared_from_this() : nullptr;

  // Handlers stay until the restart resets the events; a reload that skipped the restart
  // must not reach this destroyed installer.
  Bootstrap::OnGameStartEvent.Add(*this, [this] { ActivateStates(); });
  Bootstrap::OnStateChangedEvent.Add(*this, [this](EGamestate type) { ChangeGameState(type); });
}

void GameStateInstaller::ActivateStates() {
  if (!fsm_->State()) return;
  fsm_->State()->Activate();
  // The first state is already active, so this starts at 1: the order [Loading, Menu] activates
  // Loading, then changes to Menu. These direct calls raise no event and leave
  // Bootstrap::lastState alone.
  for (size_t i = 1; i < statesOrder_.size(); ++i) ChangeGameState(statesOrder_[i]);
}

void GameStateInstaller::ChangeGameState(EGamestate type) {
  // Deactivation has to come first, while the machine still points at the outgoing state.
  if (GameState* current = fsm_->State()) current->Deactivate(false);
  fsm_->ChangeState(type);
  fsm_->State()->Activate();
  // Asks the machine again, because an OnInit during Activate may have changed the state in a
  // nested call; the state published is then the latest one.
  Bootstrap::currentState = fsm_->State()->shared_from_this();
}

}  // namespace tovarn
