#pragma once
// RewardGetterSystem: grants what the reward callbacks send. Coins are credited in full and
// saved the moment the grant arrives; the HUD's counter then slides in, climbs to the new
// balance in ten steps and slides away, which is only the drawing of it. Items go to the
// inventory once. It also hands the flying coins their template and target.
#include "framework/events/GameSignals.h"
#include "framework/screens/LoadingUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"

namespace platform {
class Prefab;
}

namespace vendaloo {

class RewardGetterSystem : public tovarn::GameSystemWithScreen<tovarn::LoadingUIScreen>, public tovarn::IIniting {
 public:
  static constexpr int kCounterSteps = 10;
  static constexpr int kStepMs = 140;

  // Scene data.
  const platform::Prefab* coinPrefab = nullptr;

  void OnInit() override;

  void TryGrantCurrency(const tovarn::AddCurrencyInfo& info);
  void GrantAsync(int ammount);
  void TryGrantItem(const tovarn::GrantItemInfo& info);

  // The part of `ammount` the counter climbs at `step` (0..9); the ten parts add up to it.
  static int StepAmount(int ammount, int step);
};

}  // namespace vendaloo
