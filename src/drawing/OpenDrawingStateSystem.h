#pragma once
// OpenDrawingStateSystem: enters the drawing stage as soon as its state is initialised.
#include "framework/states/GameSystem.h"

namespace vendaloo {

class OpenDrawingStateSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  void OnInit() override;
};

}  // namespace vendaloo
