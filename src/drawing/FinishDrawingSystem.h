#pragma once
// FinishDrawingSystem: declares the drawing finished once the strokes have crossed every
// connection zone, and reports every ink event at or over the budget.
#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"

namespace vendaloo {

class FinishDrawingSystem : public tovarn::GameSystemWithScreen<tovarn::DrawingUIScreen>, public tovarn::IIniting {
 public:
  bool invokedAllConnected = false;

  void OnInit() override;
  void CheckConnection();
  void CheckInk();
};

}  // namespace vendaloo
