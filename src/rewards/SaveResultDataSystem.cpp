/*
 * Books a finished level and carries the player out of the result. OnInit stores the level's
 * reward and ties one restart path to either the retry button or the end of the win panel's chain.
 * That path runs through RestartGameWithDelay, Finish and Restart, with an interstitial between
 * the first two when one is due. Level counts rise only on a win.
 */
#include "rewards/SaveResultDataSystem.h"

#include "framework/events/GameSignals.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"
#include "model/CoinsSpawner.h"
#include "model/CompositePanel.h"
#include "platform/Log.h"
#include "platform/Signals.h"
#include "platform/Time.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace vendaloo {

void SaveResultDataSystem::OnInit() {
  game->LevelRewardInfo.Money = _moneyToAdd;
  game->LevelRewardInfo.SkinProgress = percentOfSkinForLevelWin;
  isWaitingForRestart = false;
  tovarn::Bootstrap::SaveGame();
  auto restart = [this] { RestartGameWithDelay(0); };
  if (!game->win) {
    if (screen->RetryBtn) screen->RetryBtn->onClick.AddListener(*this, restart);
    return;
  }
  if (auto* root = screen->WinPanel() ? screen->WinPanel()->GetComponent<CompositePanel>() : nullptr) {
    winPanelRootComposite = platform::Ref<CompositePanel>(root);
    root->InsertTovarnData(*player, *game);
    root->OnTryActivateNextIfNoneLeft.Add(*this, [restart](platform::Object*) { restart(); });
  } else {
    platform::Log::Error("The win panel has no reward chain (CompositePanel); the level cannot go on");
  }
  SaveLevelProgress();
}

// The counters rise before the signals go out, so a mission listener that reads them finds this
// level included. A boss win sends both mission types.
void SaveResultDataSystem::SaveLevelProgress() {
  player->completedLevelCount += 1;
  player->levelCount += 1;
  auto& missions = platform::SignalHub::Get<tovarn::DailyMissionSignal>();
  missions.Dispatch(tovarn::EDailyMissionType::CompleteLevels);
  if (game->LevelInfo.IsBossLevel) {
    player->completedBossCount += 1;
    missions.Dispatch(tovarn::EDailyMissionType::BossWin);
  }
  tovarn::Bootstrap::SaveGame();
}

void SaveResultDataSystem::RestartGameWithDelay(float delayS) {
  // Lets one restart through, however often it is asked for; OnInit clears the flag.
  if (isWaitingForRestart) return;
  isWaitingForRestart = true;
  const double sinceAd = platform::Time::realtimeSinceStartup - game->AdsInfo.lastTimeSinceStartupWatchedAds;
  // With the last ad at 100 s, a restart at 110 s goes straight to Finish (10 is not above 15),
  // while one at 116 s shows an interstitial unless a reward video was watched.
  if (sinceAd > kNoInterstitialSeconds && !game->AdsInfo.RewardWatched) {
    const platform::Ref<SaveResultDataSystem> self(this);
    // The callback ignores its result flag, so either value leads on to the restart. The Ref
    // covers a system destroyed in the meantime.
    platform::Services::Ads().ShowInterstitial([self, delayS](bool) {
      if (self) self->Finish(delayS);
    });
  } else {
    Finish(delayS);
  }
  // Gone while an interstitial plays.
  screen->HideBothPanels();
}

void SaveResultDataSystem::Finish(float delayS) {
  if (delayS > 0) {
    StartRoutine(Restart(delayS));
    return;
  }
  Restart();
}

platform::Routine SaveResultDataSystem::Restart(float seconds) {
  co_await platform::WaitSeconds(seconds);
  Restart();
}

void SaveResultDataSystem::Restart() {
  CoinsSpawner::ClearQueue();
  platform::Tween::KillAll();
  game->AdsInfo = tovarn::AdsInfo{};
  // After a loss the player's level rewards stay, so a key picked up there is still held in the
  // replay.
  if (game->win) player->LevelRewardInfo = tovarn::RewardInfo{};
  tovarn::Bootstrap::GameRestart(0);
}

}  // namespace vendaloo
