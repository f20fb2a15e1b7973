#pragma once
// UIElementSystem: wires the shared overlay: the restart button and the money counter.
#include "framework/screens/LoadingUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"

namespace tovarn {

class UIElementSystem : public GameSystemWithScreen<LoadingUIScreen>, public IIniting {
 public:
  void OnInit() override;
  void ChangeMoney(int count);
};

}  // namespace tovarn
