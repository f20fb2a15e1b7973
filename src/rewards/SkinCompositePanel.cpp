/*
 * Animates the skin progress a level earned, then books it and offers the skin once the total
 * reaches 1. Activate starts the fill, and OnDrawFinished runs when it ends and picks between the
 * next button and AllowClaim. Claiming goes through a rewarded video to OnRewardFinish and
 * GrantSkin, refusing through RefuseReward; both reset the progress before they activate the
 * chain's next panel. The player's record holds the running total, the game's record only this
 * level's share.
 */
#include "rewards/SkinCompositePanel.h"

#include <algorithm>
#include <string>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"
#include "model/CoinsSpawner.h"
#include "model/RewardLoadManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vendaloo {

void SkinCompositePanel::Awake() {
  if (refuseAwardBtn) refuseAwardBtn->onClick.AddListener(*this, [this] { RefuseReward(); });
  if (claimBtn) claimBtn->onClick.AddListener(*this, [this] { Claim(); });
  // This listener only hides the button; it does not move the chain on.
  if (NextBtn) NextBtn->onClick.AddListener(*this, [this] { platform::SetShown(NextBtn, false); });
  if (rewardProgress) rewardProgress->gameObject().SetActive(false);
}

void SkinCompositePanel::Activate() {
  CompositePanel::Activate();
  platform::SetShown(claimBtn, false);
  platform::SetShown(NextBtn, false);
  platform::SetShown(refuseAwardBtn, false);
  const tovarn::RewardInfo& level = _game->LevelRewardInfo;
  // The fill's callback may fire after the panel is destroyed, so it holds a Ref and checks it
  // instead of capturing this.
  const platform::Ref<SkinCompositePanel> self(this);
  SetSkinProgress(_playerData->rewardInfo.SkinProgress, level.SkinProgress, level.SkinReward.SpriteFill.get(),
                  level.SkinReward.SpriteOutLine.get(), [self] {
                    if (self) self->OnDrawFinished();
                  });
}

// The cast cuts the fraction off: 0.625 gives "62%". The clamp turns 1.2 into "100%" and a
// negative progress into "0%".
std::string SkinCompositePanel::PercentText(float progress) {
  return platform::Format("{0}%", {std::to_string(static_cast<int>(100 * std::clamp(progress, 0.0f, 1.0f)))});
}

void SkinCompositePanel::SetSkinProgress(float startProgress, float addProgress,
                                         const platform::Sprite* currentRewardSprite,
                                         const platform::Sprite* spriteOutLine, std::function<void()> onFillDone) {
  // With no picture to fill, the callback still has to run, or the progress would not be booked
  // and no button would appear.
  if (!fillImage) {
    if (onFillDone) onFillDone();
    return;
  }
  fillImage->sprite = currentRewardSprite;
  if (borderImage) borderImage->sprite = spriteOutLine;
  fillImage->fillAmount = startProgress;
  const double started = platform::Time::time;
  const platform::Ref<platform::Text> text = rewardProgress;
  const float seconds = duration;
  platform::Tween::Fill(*fillImage, startProgress + addProgress, duration)
      .OnStart([text] {
        if (text) text->gameObject().SetActive(true);
      })
      .OnUpdate([text, started, seconds, startProgress, addProgress] {
        // The text follows elapsed time rather than the image's fill. From 0.5 with 0.25 to add
        // over 1 s, it reads 0.5 + 0.5 * 0.25 = 0.625 at half a second, shown as 62%.
        const float elapsed = static_cast<float>(platform::Time::time - started);
        if (text) text->text = PercentText(startProgress + elapsed / seconds * addProgress);
      })
      .OnComplete([text, startProgress, addProgress, onFillDone] {
        // Writes the exact end value, since the last update may fall short of or beyond the full
        // duration.
        if (text) text->text = PercentText(startProgress + addProgress);
        if (onFillDone) onFillDone();
      });
}

void SkinCompositePanel::OnDrawFinished() {
  // Moves the level's share into the total and zeroes it, so a second call adds nothing. With 0.75
  // held and 0.25 earned the total is 1 and the claim opens.
  _playerData->rewardInfo.SkinProgress += _game->LevelRewardInfo.SkinProgress;
  _game->LevelRewardInfo.SkinProgress = 0;
  if (_playerData->rewardInfo.SkinProgress >= 1) {
    AllowClaim();
    return;
  }
  platform::SetShown(NextBtn, true);
}

// The claim button comes at once, the refuse button kRefuseDelayMs later.
void SkinCompositePanel::AllowClaim() {
  platform::SetShown(claimBtn, true);
  StartRoutine(ShowRefuseLater());
}

platform::Routine SkinCompositePanel::ShowRefuseLater() {
  co_await platform::WaitMilliseconds(kRefuseDelayMs);
  platform::SetShown(refuseAwardBtn, true);
}

void SkinCompositePanel::Claim() {
  RewardLoadManager* videos = RewardLoadManager::Instance();
  if (!videos) return;
  const platform::Ref<SkinCompositePanel> self(this);
  videos->ShowRewardedVideo([self](bool watched) {
    if (self) self->OnRewardFinish(watched);
  });
}

void SkinCompositePanel::OnRewardFinish(bool rewardComplete) {
  // An unfinished video changes nothing here: the progress stays and the player can try again.
  if (!rewardComplete) return;
  GrantSkin();
  platform::SetShown(claimBtn, false);
  platform::SetShown(refuseAwardBtn, false);
  platform::SetShown(NextBtn, true);
  // Both fields must be set before ActivateNext: the chain's end may restart the level at once,
  // and SaveResultDataSystem reads them there to decide on an interstitial.
  _game->AdsInfo.lastTimeSinceStartupWatchedAds = static_cast<float>(platform::Time::realtimeSinceStartup);
  _game->AdsInfo.RewardWatched = true;
  getTopParent().ActivateNext();
}

void SkinCompositePanel::GrantSkin() {
  tovarn::RewardInfo& saved = _playerData->rewardInfo;
  if (saved.SkinRewardCallback) saved.SkinRewardCallback(this, tovarn::MissionOverArgs{saved.SkinReward});
  // A currency reward also sends coins flying from the claim button, which needs both the button
  // and the money holder.
  if (saved.SkinReward.eRewardType == tovarn::ERewardType::Currency && claimBtn && _game->MoneyHolder)
    CoinsSpawner::EezySpawnCoins(_game->CoinPrefab, &claimBtn->transform(), _game->MoneyHolder->position());
  // Progress above 1 is not carried over: a total of 1.1 goes back to 0, not to 0.1.
  saved.SkinProgress = 0;
}

// The refused reward's key is copied out first, because resetting SkinReward below wipes it.
void SkinCompositePanel::RefuseReward() {
  tovarn::RewardInfo& saved = _playerData->rewardInfo;
  // Only the skin part starts over: coins waiting and banked keys stay. Written and stored before
  // the chain moves on, since the chain's end may restart the level at once.
  _playerData->RefusedRewardKey = saved.SkinReward.Key;
  saved.SkinProgress = 0;
  saved.SkinReward = tovarn::MissionReward{};
  saved.SkinRewardCallback.Clear();
  tovarn::Bootstrap::SaveGame();
  platform::SetShown(claimBtn, false);
  platform::SetShown(refuseAwardBtn, false);
  getTopParent().ActivateNext();
}

}  // namespace vendaloo
