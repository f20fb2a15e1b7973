#pragma once
// ChangeStateSystem: a state that only forwards to the next one.
#include "framework/states/Bootstrap.h"
#include "framework/states/GameSystem.h"

namespace tovarn {

class ChangeStateSystem : public GameSystem, public IIniting {
 public:
  // Scene data.
  EGamestate _state = EGamestate::Loading;

  void OnInit() override { Bootstrap::ChangeGameState(_state); }
};

}  // namespace tovarn
