#pragma once
// SaveResultDataSystem: at the result, records the level's reward, saves, counts a won level and
// banks its coins, and wires the end of the win panel's reward chain (or the lose panel's retry)
// to the restart that starts the next level (or replays this one).
// An interstitial comes before the reload unless a rewarded video was watched in this result or
// the game has only just started.
#include "framework/screens/ResultUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace vendaloo {

class CompositePanel;

class SaveResultDataSystem : public tovarn::GameSystemWithScreen<tovarn::ResultUIScreen>, public tovarn::IIniting {
 public:
  static constexpr float kNoInterstitialSeconds = 15;

  // Scene data.
  int _moneyToAdd = 100;
  float percentOfSkinForLevelWin = 0.25f;

  bool isWaitingForRestart = false;
  platform::Ref<CompositePanel> winPanelRootComposite;

  void OnInit() override;
  void SaveLevelProgress();
  void RestartGameWithDelay(float delayS);
  void Finish(float delayS);
  void Restart();

 private:
  platform::Routine Restart(float seconds);
};

}  // namespace vendaloo
