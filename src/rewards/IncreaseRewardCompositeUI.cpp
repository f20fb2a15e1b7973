/*
 * Offers the level's coins as they are or multiplied for a watched video, banks them in the
 * player's record and then pays them out. stage_ guards each step: the button handlers and the
 * delayed or video callbacks test it before acting, so a press or answer that comes too late is
 * dropped. Coins move from _game->LevelRewardInfo to _playerData->rewardInfo in SetRewardAmmount,
 * and from there to the balance through the grant in GetReward. A video first multiplies the
 * level's coins in place, then takes the same banking path as a refusal.
 */
#include "rewards/IncreaseRewardCompositeUI.h"

#include <cmath>
#include <memory>
#include <string>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RoutineHost.h"
#include "model/CoinsSpawner.h"
#include "model/RewardCreator.h"
#include "model/RewardLoadManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/services/NetworkService.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/MultiplyerArrow.h"

namespace vendaloo {

void IncreaseRewardCompositeUI::Awake() {
  if (claimBtn) claimBtn->onClick.AddListener(*this, [this] { TryGetExtraReward(); });
  if (refuseBtn) refuseBtn->onClick.AddListener(*this, [this] { SetRewardAmmount(); });
  if (claimFinalBtn) claimFinalBtn->onClick.AddListener(*this, [this] { GetReward(); });
}

void IncreaseRewardCompositeUI::Activate() {
  CompositePanel::Activate();
  // Both fields are reset here so that a panel shown again starts a fresh offer. refuseDue_ must
  // be false before the new delay starts, or OfferAgain could show the refuse button early.
  stage_ = Stage::Offering;
  refuseDue_ = false;
  if (multiplyerArrow) {
    multiplyerArrow->gameObject().SetActive(true);
    multiplyerArrow->Launch();
  }
  // The comparison is strict: with the limit at 3, the square first appears after 4 completed
  // levels.
  if (_playerData && _playerData->completedLevelCount > kSquareFromCompletedLevels && squareRectTransform) {
    platform::PublisherSdk& ads = platform::Services::Ads();
    ads.ShowCrossPromoSquare(squareRectTransform->ScreenRect());
    ads.RequestCrossPromoSquare();
  }
  ShowClaim(true);
  scaleBtnUp(0);
  platform::SetShown(claimFinalBtn, false);
  platform::SetShown(refuseBtn, false);
  SetBaseRewardAmmount(_game ? _game->LevelRewardInfo.Money : 0);
  ActivateRefuseAfterSomeTime();
}

void IncreaseRewardCompositeUI::scaleBtnUp(float delayToBounce) {
  if (!claimBtn) return;
  platform::Transform& button = claimBtn->transform();
  // Earlier tweens are stopped first, or a second activation would leave two sequences driving the
  // same scale. The scale is then put back to 1, since a stopped tween can leave the button in
  // mid-bounce.
  platform::Tween::KillTweensOf(button);
  button.SetLocalScale(glm::vec3(1));
  // With a bounce time of 0.8 s and a pause of 0.4 s, the button grows for 0.4 s, shrinks for 0.4
  // s and rests for 0.4 s, so a cycle lasts 1.2 s.
  platform::Sequence::Create()
      .Append(platform::Tween::Scale(button, kBounceScale, btnBounceTime * 0.5f).SetEase(platform::Ease::InSine))
      .Append(platform::Tween::Scale(button, 1.0f, btnBounceTime * 0.5f))
      .AppendInterval(btnBouncePause)
      .SetDelay(delayToBounce)
      .SetLoops(-1)
      .SetTarget(button);
}

void IncreaseRewardCompositeUI::ActivateRefuseAfterSomeTime() {
  tovarn::RoutineHost::Run(Wait(platform::Ref<IncreaseRewardCompositeUI>(this), kRefuseDelayMs,
                                &IncreaseRewardCompositeUI::ShowRefuseIfStillOffered));
}

void IncreaseRewardCompositeUI::ShowRefuseIfStillOffered() {
  // Recorded whatever the stage is, so that OfferAgain knows the delay has passed and can show the
  // button at once.
  refuseDue_ = true;
  // The refuse stays the way on while frozen: a closed waiting screen sends no answer.
  if (stage_ == Stage::Offering || stage_ == Stage::Frozen) platform::SetShown(refuseBtn, true);
}

platform::Routine IncreaseRewardCompositeUI::Wait(platform::Ref<IncreaseRewardCompositeUI> self, int ms,
                                                  void (IncreaseRewardCompositeUI::*then)()) {
  co_await platform::WaitMilliseconds(ms);
  // The panel may be destroyed during the wait; the step is then dropped.
  if (self) (self.Get()->*then)();
}

int IncreaseRewardCompositeUI::FreezeWaitMs() const {
  // The sum is cut to whole seconds before it is turned into milliseconds. The default times give
  // 0.25 + 0.25 + 0.6 = 1.1 s, so the wait is 1000 ms.
  return static_cast<int>(std::trunc(timeToPunch + timeToNormal + delay)) * 1000;
}

void IncreaseRewardCompositeUI::TryGetExtraReward() {
  if (stage_ != Stage::Offering) return;
  // With no network the stage stays Offering and the arrow keeps swinging, so the player can press
  // again or refuse.
  if (platform::Services::Network().internetReachability() == platform::NetworkReachability::NotReachable) return;
  ShowClaim(false);
  HideSquare();
  // The stage must be Frozen before the routine runs, because the routine and the video answer
  // both give up in any other stage.
  stage_ = Stage::Frozen;
  tovarn::RoutineHost::Run(FreezeRewardMultiplyer(platform::Ref<IncreaseRewardCompositeUI>(this)));
}

platform::Routine IncreaseRewardCompositeUI::FreezeRewardMultiplyer(platform::Ref<IncreaseRewardCompositeUI> self) {
  if (!self) co_return;
  if (self->multiplyerArrow) {
    // The arrow stops before its multiplier is shown, so the label and the later reading come from
    // the same angle.
    self->multiplyerArrow->StopMoving();
    self->multiplyerArrow->ShowMult(self->rewardMultTextPunchScale, self->timeToPunch, self->timeToNormal);
  }
  const int waitMs = self->FreezeWaitMs();
  if (waitMs > 0) co_await platform::WaitMilliseconds(waitMs);
  // Refused meanwhile: no video.
  if (!self || self->stage_ != Stage::Frozen) co_return;
  // Read once and captured by value, so the answer applies the multiplier the player saw. Without
  // an arrow the factor is 1 and the coins stay as they were.
  const float multiplier = self->multiplyerArrow ? self->multiplyerArrow->GetCurMult() : 1.0f;
  RewardLoadManager* videos = RewardLoadManager::Instance();
  if (!videos) {
    self->OfferAgain();
    co_return;
  }
  videos->ShowRewardedVideo([self, multiplier](bool watched) {
    if (self) self->OnVideoFinished(watched, multiplier);
  });
}

void IncreaseRewardCompositeUI::OnVideoFinished(bool watched, float multiplier) {
  // A late answer, after a refuse or a collect, changes nothing.
  if (stage_ != Stage::Frozen) return;
  if (!watched) {
    OfferAgain();
    return;
  }
  // The cast drops the fraction: 75 coins at x1.5 make 112.5 and become 112. This has to come
  // before SetRewardAmmount, which moves the level's coins away and leaves 0.
  _game->LevelRewardInfo.Money = static_cast<int>(multiplier * static_cast<float>(_game->LevelRewardInfo.Money));
  if (multiplyerArrow) multiplyerArrow->StopMoving();
  _game->AdsInfo.lastTimeSinceStartupWatchedAds = static_cast<float>(platform::Time::realtimeSinceStartup);
  _game->AdsInfo.RewardWatched = true;
  SetRewardAmmount();
}

void IncreaseRewardCompositeUI::OfferAgain() {
  stage_ = Stage::Offering;
  if (multiplyerArrow) multiplyerArrow->Launch();
  ShowClaim(true);
  if (refuseDue_) platform::SetShown(refuseBtn, true);
}

void IncreaseRewardCompositeUI::SetRewardAmmount() {
  // Offering is the plain refusal; Frozen is either a refusal during the freeze or the end of a
  // watched video. Later stages are turned away, so the coins are banked once per offer.
  if (stage_ != Stage::Offering && stage_ != Stage::Frozen) return;
  if (!_playerData || !_game) {
    platform::Log::Error("The multiplier panel has no records; the level's coins stay where they are");
    return;
  }
  stage_ = Stage::Claimable;
  ShowClaim(false);
  HideSquare();
  // Added rather than assigned, so coins left from an earlier unfinished claim are kept: 20
  // waiting and 112 from the level make 132, and the label shows that total. The level's amount is
  // then zeroed so it cannot be banked twice.
  _playerData->rewardInfo.Money += _game->LevelRewardInfo.Money;
  _game->LevelRewardInfo.Money = 0;
  // Banked coins are saved at once: a process ended before the collect keeps them.
  tovarn::Bootstrap::SaveGame();
  SetReward(_playerData->rewardInfo.Money, nullptr);
  platform::SetShown(claimFinalBtn, true);
  platform::SetShown(refuseBtn, false);
  if (multiplyerArrow) {
    multiplyerArrow->StopMoving();
    multiplyerArrow->gameObject().SetActive(false);
  }
}

void IncreaseRewardCompositeUI::GetReward() {
  if (stage_ != Stage::Claimable) return;
  // Checked before the stage changes, so after this error the panel is still Claimable and the
  // collect button still works.
  if (!_playerData || !_game || !dailyMissionsDB || !charSkinDB) {
    platform::Log::Error("The multiplier panel lacks its records or catalogues; the coins stay banked");
    return;
  }
  stage_ = Stage::Collecting;
  // Taken before the record is cleared, since the label, the burst and the grant all follow from
  // this one amount.
  const int amount = _playerData->rewardInfo.Money;
  _playerData->rewardInfo.Money = 0;
  platform::SetShown(claimFinalBtn, false);
  // The coins start from the amount label, or from the panel itself when there is no label.
  platform::Transform* from = baseRewardAmmountText ? &baseRewardAmmountText->transform() : &transform();
  CoinsSpawner::SpawnToMoneyHolder(*_game, from);
  auto reward = std::make_shared<tovarn::MissionReward>();
  reward->Ammount = amount;
  std::shared_ptr<tovarn::MissionReward> coins;
  const RewardCreator::RewardCallback grant = RewardCreator::GetRewardCallback(
      reward, *charSkinDB, *dailyMissionsDB, tovarn::ERewardType::Currency, coins, amount);
  // The grant credits and saves, so the emptied record is stored with the new balance.
  if (grant) grant(this, {reward->DeepCopy()});
  tovarn::RoutineHost::Run(
      Wait(platform::Ref<IncreaseRewardCompositeUI>(this), kMoveOnDelayMs, &IncreaseRewardCompositeUI::MoveOn));
}

void IncreaseRewardCompositeUI::MoveOn() {
  stage_ = Stage::Done;
  getTopParent().ActivateNext();
}

void IncreaseRewardCompositeUI::SetBaseRewardAmmount(int money) {
  if (baseRewardAmmountText) baseRewardAmmountText->text = "+" + std::to_string(money);
}

void IncreaseRewardCompositeUI::SetReward(int money, std::function<void()> onMoneyAdded) {
  SetBaseRewardAmmount(money);
  // The callback runs after the label is updated and may be empty.
  if (onMoneyAdded) onMoneyAdded();
}

void IncreaseRewardCompositeUI::ShowClaim(bool shown) {
  platform::SetShown(claimBtn, shown);
  if (claimBtnShadow) claimBtnShadow->SetActive(shown);
}

void IncreaseRewardCompositeUI::HideSquare() { platform::Services::Ads().HideCrossPromoSquare(); }

}  // namespace vendaloo
