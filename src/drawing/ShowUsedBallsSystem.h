#pragma once
// ShowUsedBallsSystem: the ink-left bar of the drawing screen. It also sets the level's ink
// budget, so that the bar and every ink event of the first stroke already see it. The bar
// falls with every ink event and declares the ink over, once, when the strokes reach the budget.
#include "framework/events/Event.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"

namespace vendaloo {

class IPlayerStats;

class ShowUsedBallsSystem : public tovarn::GameSystemWithScreen<tovarn::DrawingUIScreen>, public tovarn::IIniting {
 public:
  void RegisterInjections(tovarn::InjectionFields& fields) override;
  void OnInit() override;
  void UpdateSlider();
  void StopSettingSliderValue();

 private:
  tovarn::EventHandlerId updateSliderHandler_ = 0;
  const IPlayerStats* stats = nullptr;  // none: the configured budget
};

}  // namespace vendaloo
