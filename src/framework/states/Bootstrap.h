#pragma once
// Bootstrap: starts the game once the installers have run, drives the current state every
// frame and physics step, and restarts the level by reloading the scene. Its statics live
// for the whole run and survive scene loads.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/events/Event.h"
#include "framework/states/EGamestate.h"
#include "framework/states/GameState.h"
#include "framework/states/GameSystem.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ref.h"

namespace tovarn {

class GameConfig;

class Bootstrap : public platform::Component {
 public:
  // Scene data.
  std::shared_ptr<GameConfig> config;

  int StartPriority() const override { return 500; }
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Logs the request and raises OnStateChangedEvent; the installer does the change.
  static void ChangeGameState(EGamestate type);
  static EGamestate GetCurrentGamestate();
  static EGamestate GetLastGamestate() { return lastState; }
  static void SaveGame();
  // Disposes every state, clears signals and pools, saves and reloads the scene.
  static void GameRestart(int sceneIndex);
  static void ResetStateEvents();

  // The registered system of exactly class T; an unregistered class is an error.
  template <class T>
  static T& GetSystem() {
    auto found = systems.find(typeid(T));
    if (found == systems.end() || !found->second)
      throw std::out_of_range(std::string("No system registered of class ") + typeid(T).name());
    return static_cast<T&>(*found->second);
  }

  static inline std::shared_ptr<GameState> currentState;
  static inline EGamestate lastState{};
  static inline std::vector<std::shared_ptr<GameState>> gameStates;
  static inline std::unordered_map<std::type_index, platform::Ref<GameSystem>> systems;
  // What the injection pass hands out, in order; later entries win.
  static inline std::vector<std::shared_ptr<platform::Object>> itemsToInject;

  static inline Event<> OnSaveEvent;
  static inline Event<> OnGameStartEvent;
  static inline Event<> OnGamePreStartEvent;
  static inline Event<EGamestate> OnStateChangedEvent;
};

}  // namespace tovarn
