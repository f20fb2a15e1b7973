/*
 * Reports the match's outcome at once and shows its panel after a pause. OnInit hides both panels,
 * sends analytics and feedback, then starts the routine that ends in ShowWin or ShowLose.
 */
#include "rewards/ShowResultSystem.h"

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "model/CompositePanel.h"
#include "model/HapticManager.h"
#include "model/VFXSpawn.h"
#include "platform/services/Services.h"

namespace vendaloo {

void ShowResultSystem::OnInit() {
  screen->HideBothPanels();
  if (game->win) {
    platform::Services::Ads().LevelCompleted(player->completedLevelCount);
    if (hapticManager) hapticManager->VibrateSuccess();
    if (VFXSpawn) VFXSpawn->PlayVFX();
  } else {
    platform::Services::Ads().LevelFailed(player->completedLevelCount);
    if (hapticManager) hapticManager->VibrateFail();
  }
  // The outcome is passed by value, so the panel matches what was reported here even if game->win
  // changes during the pause.
  StartRoutine(ShowAfterPause(game->win));
}

platform::Routine ShowResultSystem::ShowAfterPause(bool win) {
  // Game time: the slow motion that closes the match stretches the pause.
  co_await platform::WaitSeconds(kPanelDelaySeconds);
  if (win) {
    ShowWin();
  } else {
    ShowLose();
  }
}

void ShowResultSystem::ShowWin() {
  screen->ShowWinPanel();
  // Starts the reward chain once its panel is up; without a CompositePanel the panel is merely
  // shown.
  if (auto* root = screen->WinPanel() ? screen->WinPanel()->GetComponent<CompositePanel>() : nullptr)
    root->ActivateNext();
}

void ShowResultSystem::ShowLose() { screen->ShowLosePanel(); }

}  // namespace vendaloo
