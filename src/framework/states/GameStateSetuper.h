/*
 * Plain scene data for one game state, read through const accessors. The lists are returned by
 * reference, so a caller looks at the component's own vectors and must not keep them longer than
 * the component lives.
 */
#pragma once
// GameStateSetuper: the scene object that defines one game state; its direct children
// carry the state's systems, in order.
#include <vector>

#include "framework/states/EGamestate.h"
#include "platform/Component.h"

namespace tovarn {

class GameStateSetuper : public platform::Component {
 public:
  // Scene data.
  EGamestate type = EGamestate::Loading;
  bool isRestarting = false;
  // Nothing here ties a flag to its lists: a list can hold entries while its flag is false, so
  // code that reads a list has to test the flag too.
  bool useAdditionalScreens = false;
  std::vector<EGamestate> additionalScreens;
  bool useAdditionalStates = false;
  std::vector<EGamestate> additionalStatesInTheBegining;
  std::vector<EGamestate> additionalStatesInTheEnd;
  std::vector<EGamestate> allowedTransitions;

  EGamestate Type() const { return type; }
  bool IsRestarting() const { return isRestarting; }
  bool UseAdditionalScreens() const { return useAdditionalScreens; }
  const std::vector<EGamestate>& AdditionalScreens() const { return additionalScreens; }
  bool UseAdditionalStates() const { return useAdditionalStates; }
  const std::vector<EGamestate>& AdditionalStatesInTheBegining() const { return additionalStatesInTheBegining; }
  const std::vector<EGamestate>& AdditionalStatesInTheEnd() const { return additionalStatesInTheEnd; }
  const std::vector<EGamestate>& AllowedTransitions() const { return allowedTransitions; }
};

}  // namespace tovarn
