#pragma once
// LevelProgressSystem: shows where this level sits in its loop on the drawing screen, from the
// second level on, until the first stroke.
#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"

namespace vendaloo {

class LevelProgressPanel;

class LevelProgressSystem : public tovarn::GameSystemWithScreen<tovarn::DrawingUIScreen>, public tovarn::IIniting {
 public:
  void OnInit() override;

 private:
  LevelProgressPanel* Panel() const;
};

}  // namespace vendaloo
