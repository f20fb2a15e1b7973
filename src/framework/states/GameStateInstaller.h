#pragma once
// GameStateInstaller: builds the state machine from the scene's state setup objects and
// carries out every state change.
#include <memory>
#include <vector>

#include "framework/states/EGamestate.h"
#include "framework/states/FSMProcessor.h"
#include "framework/states/GameState.h"
#include "framework/states/GameStateSetuper.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace tovarn {

class GameStateInstaller : public platform::Component {
 public:
  // Scene data.
  bool useArray = false;
  std::vector<EGamestate> gameStatesOrder;
  EGamestate firstGameState = EGamestate::Loading;
  bool getFromScene = false;
  std::vector<platform::Ref<GameStateSetuper>> gameStateSetupers;

  int StartPriority() const override { return 10; }
  void Start() override;

  // Handler of the game start: activates the first state, then applies the rest of the start order.
  void ActivateStates();
  // Handler of a state change request.
  void ChangeGameState(EGamestate type);

  FSMProcessor<EGamestate, GameState>& fsm() { return *fsm_; }
  const std::vector<EGamestate>& statesOrder() const { return statesOrder_; }

 private:
  std::vector<GameStateSetuper*> Setupers() const;

  std::unique_ptr<FSMProcessor<EGamestate, GameState>> fsm_;
  std::vector<EGamestate> statesOrder_;
};

}  // namespace tovarn
