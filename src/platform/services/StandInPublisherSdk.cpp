/*
 * Plays the publisher SDK with an AdScreen for display and the log for analytics. Every
 * full-screen ad passes through ShowFullScreen, where one slot admits a single ad at a time and
 * carries the result back to the caller. Rewarded videos also depend on a ready time that moves
 * forward whenever one ends. Level starts are remembered by number until the level ends.
 */
#include "platform/services/StandInPublisherSdk.h"

#include <cstdio>

#include "platform/Log.h"
#include "platform/Time.h"

namespace platform {

// The screen must not be null, since later calls use it unchecked. Built at 10 s with a wait of 4
// s, the first video is ready at 14 s.
StandInPublisherSdk::StandInPublisherSdk(std::unique_ptr<AdScreen> screen, double rewardedReadySeconds)
    : screen_(std::move(screen)),
      rewardedReadySeconds_(rewardedReadySeconds),
      rewardedReadyAt_(std::make_shared<double>(Time::realtimeSinceStartup + rewardedReadySeconds)) {}

bool StandInPublisherSdk::IsRewardedVideoAvailable() const { return Time::realtimeSinceStartup >= *rewardedReadyAt_; }

void StandInPublisherSdk::ShowFullScreen(AdKind kind, Finished onEnd) {
  // If the slot is taken, the screen is never asked, so the ad already showing is undisturbed.
  if (!slot_.Open(std::move(onEnd))) return;
  Log::Info(Format("Ad stand-in: {0} shown", {AdKindName(kind)}));
  // A copy of the slot shares its state, so the screen may close it after the SDK is gone.
  screen_->Show(kind, [slot = slot_](bool watched) mutable { slot.Close(watched); });
}

void StandInPublisherSdk::ShowRewardedVideo(Finished onFinished) {
  if (!IsRewardedVideoAvailable()) {
    AdSlot::Refuse(std::move(onFinished));
    return;
  }
  // The next one loads once this one ends.
  ShowFullScreen(AdKind::RewardedVideo, [readyAt = rewardedReadyAt_, wait = rewardedReadySeconds_,
                                         onFinished = std::move(onFinished)](bool watched) {
    *readyAt = Time::realtimeSinceStartup + wait;
    if (onFinished) onFinished(watched);
  });
}

void StandInPublisherSdk::ShowInterstitial(Finished onClosed) {
  ShowFullScreen(AdKind::Interstitial, std::move(onClosed));
}

void StandInPublisherSdk::ShowCrossPromoInterstitial(std::function<void()> onClosed) {
  ShowFullScreen(AdKind::CrossPromoInterstitial, [onClosed = std::move(onClosed)](bool) {
    if (onClosed) onClosed();
  });
}

// Uses the same slot as the ads, so it cannot appear over one, nor an ad over it.
void StandInPublisherSdk::ShowConsentWindow() { ShowFullScreen(AdKind::ConsentWindow, nullptr); }

void StandInPublisherSdk::ShowBanner() {
  // The flag lets only real changes reach the screen, so repeated calls neither log nor redraw.
  if (bannerVisible_) return;
  bannerVisible_ = true;
  Log::Info("Ad stand-in: banner shown");
  screen_->SetBanner(true);
}

void StandInPublisherSdk::HideBanner() {
  if (!bannerVisible_) return;
  bannerVisible_ = false;
  screen_->SetBanner(false);
}

void StandInPublisherSdk::ShowCrossPromoSquare(const UiRect& where) { screen_->SetCrossPromoSquare(where); }

void StandInPublisherSdk::RequestCrossPromoSquare() { Log::Info("Ad stand-in: cross-promotion square requested"); }

void StandInPublisherSdk::HideCrossPromoSquare() { screen_->SetCrossPromoSquare(std::nullopt); }

void StandInPublisherSdk::LevelStarted(int level) {
  // Starting the same level again overwrites its time, so a retry is timed from the latest start.
  levelStarts_[level] = Time::realtimeSinceStartup;
  Log::Info(Format("Analytics: level {0} started", {std::to_string(level)}));
}

void StandInPublisherSdk::LevelCompleted(int level) { LogLevelEnd(level, "completed"); }

void StandInPublisherSdk::LevelFailed(int level) { LogLevelEnd(level, "failed"); }

void StandInPublisherSdk::LogLevelEnd(int level, const char* outcome) {
  const auto start = levelStarts_.find(level);
  // A level ended without a recorded start, or ended a second time, is logged without a duration.
  if (start == levelStarts_.end()) {
    Log::Info(Format("Analytics: level {0} {1}", {std::to_string(level), outcome}));
    return;
  }
  char seconds[32];
  // A start at 12.0 s and an end at 47.26 s print as 35.3. The value is read before the erase
  // below, which invalidates the iterator.
  std::snprintf(seconds, sizeof seconds, "%.1f", Time::realtimeSinceStartup - start->second);
  levelStarts_.erase(start);
  Log::Info(Format("Analytics: level {0} {1} after {2} s", {std::to_string(level), outcome, seconds}));
}

}  // namespace platform
