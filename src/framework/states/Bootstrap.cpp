/*
 * Passes the engine's callbacks on to the current state and turns static requests into events.
 * Start raises the pre-start and then the start event, and GameStateInstaller answers the latter
 * by activating the first state. A state change is only announced here; the installer's handler
 * carries it out and updates currentState.
 */
#include "framework/states/Bootstrap.h"

#include "framework/pooling/PoolingSystem.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Signals.h"

namespace tovarn {

void Bootstrap::Awake() {
  // The objects of the previous scene load are outmatched by this load's anyway (later
  // entries win); dropping them keeps the list from growing at every reload.
  itemsToInject.clear();
}

void Bootstrap::Start() {
  itemsToInject.push_back(config);
  itemsToInject.push_back(std::make_shared<GameData>());
  OnGamePreStartEvent.Invoke();
  OnGameStartEvent.Invoke();
}

void Bootstrap::Update() {
  if (currentState) currentState->RunUpdate();
}

void Bootstrap::FixedUpdate() {
  if (currentState) currentState->RunFixedUpdate();
}

void Bootstrap::ChangeGameState(EGamestate type) {
  platform::Log::Info("Changing game state to: " + FramerokExtensions::GetName(type));
  // Read before the event, because the handler replaces currentState.
  lastState = GetCurrentGamestate();
  OnStateChangedEvent.Invoke(type);
}

// Without a current state this returns the value 0, which no enumerator has.
EGamestate Bootstrap::GetCurrentGamestate() { return currentState ? currentState->Type : EGamestate{}; }

void Bootstrap::SaveGame() { OnSaveEvent.Invoke(); }

void Bootstrap::GameRestart(int sceneIndex) {
  const auto states = gameStates;
  // Passing true disposes the systems whether or not the state restarts or was initialised.
  for (const auto& state : states) state->Deactivate(true);
  platform::SignalHub::ClearAll();
  PoolingSystem::Clear();
  SaveGame();
  // Must follow SaveGame, since it also removes the save handlers.
  ResetStateEvents();
  platform::SceneManager::LoadScene(sceneIndex);
}

void Bootstrap::ResetStateEvents() {
  OnSaveEvent.Clear();
  OnGameStartEvent.Clear();
  OnGamePreStartEvent.Clear();
  OnStateChangedEvent.Clear();
}

}  // namespace tovarn
