#pragma once
// BallColoringSystem: tints a damaged ball from its base colour towards zeroHPColor by the
// fraction of health it has lost, through the renderer's property block (no material copies).
#include "framework/states/GameSystem.h"
#include "platform/Color.h"

namespace vendaloo {

class BallHealthComponent;
class ShadersColorConfig;

class BallColoringSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene values.
  platform::Color zeroHPColor = platform::Color::Black();
  // Which colour property each shader uses; without one the tint goes to "_Color".
  ShadersColorConfig* shadersColorConfig = nullptr;

  void OnInit() override;
  void OnDamageReceived(BallHealthComponent& health, float amount, float fractionLeft);
};

}  // namespace vendaloo
