/*
 * Runs one placeholder ad from Begin to a single report of its outcome. Update counts down and
 * refreshes the labels, and Close or the object's destruction leads to End, where the ended flag
 * lets only the first report through.
 */
#include "platform/services/AdPlaceholder.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Zero means no countdown: Update then returns early and the consent window stays until Close is
// called.
float CountdownOf(AdKind kind) {
  switch (kind) {
    case AdKind::RewardedVideo:
      return AdPlaceholder::kRewardedSeconds;
    case AdKind::Interstitial:
    case AdKind::CrossPromoInterstitial:
      return AdPlaceholder::kInterstitialSeconds;
    case AdKind::ConsentWindow:
      return 0;
  }
  return 0;
}

}  // namespace

void AdPlaceholder::Begin(AdKind kind, std::function<void(bool)> onEnd, Text& countdown, Text& closeLabel) {
  kind_ = kind;
  onEnd_ = std::move(onEnd);
  countdown_ = countdown;
  closeLabel_ = closeLabel;
  secondsLeft_ = CountdownOf(kind);
  Refresh();
}

void AdPlaceholder::Update() {
  if (ended_ || secondsLeft_ <= 0) return;
  secondsLeft_ = std::max(0.0f, secondsLeft_ - Time::unscaledDeltaTime);
  // A rewarded video stays open at zero, showing that the reward is earned, until it is closed.
  if (secondsLeft_ <= 0 && kind_ != AdKind::RewardedVideo) {
    Close();
    return;
  }
  Refresh();
}

void AdPlaceholder::Refresh() {
  // Rounds up, so 2.1 seconds left reads as 3 and 0 appears only when the time is up.
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(secondsLeft_)));
  const bool rewarded = kind_ == AdKind::RewardedVideo;
  if (countdown_) {
    if (kind_ == AdKind::ConsentWindow)
      countdown_->text = "";
    else if (rewarded)
      countdown_->text = secondsLeft_ > 0 ? "Reward in " + seconds + " s" : "Reward earned";
    else
      countdown_->text = "Closes in " + seconds + " s";
  }
  if (closeLabel_) {
    if (kind_ == AdKind::ConsentWindow)
      closeLabel_->text = "OK";
    else
      closeLabel_->text = rewarded && secondsLeft_ > 0 ? "Skip" : "Close";
  }
}

void AdPlaceholder::Close() {
  // Reports before destroying, so the false that OnDestroy sends afterwards is ignored.
  End(kind_ != AdKind::RewardedVideo || secondsLeft_ <= 0);
  Destroy(&gameObject());
}

void AdPlaceholder::OnDestroy() { End(false); }

void AdPlaceholder::End(bool watched) {
  if (ended_) return;
  ended_ = true;
  // The callback leaves the member before it runs, and the flag is already set, so a callback that
  // closes this ad again gets no second report.
  auto onEnd = std::move(onEnd_);
  onEnd_ = nullptr;
  if (onEnd) onEnd(watched);
}

}  // namespace platform
