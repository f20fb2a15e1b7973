/*
 * Records every SDK call as text and ends ads the way a test has scripted. Full-screen ads go
 * through Show, which claims the shared slot and notes the kind in open_, and through End, which
 * releases both. With autoFinish on, Show calls End itself; otherwise the test ends the ad with
 * the method for its kind. Banner, square and level calls only record and update plain fields.
 */
#include "platform/services/ScriptedPublisherSdk.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {

int ScriptedPublisherSdk::Count(const std::string& call) const {
  // Matches whole entries, so "LevelCompleted 3" does not count "LevelCompleted 30", and
  // "LevelCompleted" alone counts neither.
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void ScriptedPublisherSdk::Show(Open kind, Finished onEnd, bool autoResult) {
  // When the slot turns the request down, open_ must keep the kind of the ad already showing, or
  // the test could no longer end that one.
  if (!slot_.Open(std::move(onEnd))) return;
  open_ = kind;
  if (autoFinish) End(kind, autoResult);
}

void ScriptedPublisherSdk::End(Open kind, bool result) {
  // Also catches ending an ad twice or by hand after autoFinish: open_ is None by then, so the
  // call only warns.
  if (open_ != kind) {
    Log::Warning("ScriptedPublisherSdk: no such ad is showing");
    return;
  }
  open_ = Open::None;
  slot_.Close(result);
}

void ScriptedPublisherSdk::ShowRewardedVideo(Finished onFinished) {
  calls.push_back("ShowRewardedVideo");
  // The call is recorded before this check, so tests also see requests that were refused.
  if (!rewardedAvailable) {
    AdSlot::Refuse(std::move(onFinished));
    return;
  }
  // rewardedWatched is read now: if it is false, an auto-finished video closes its slot with
  // false, and later changes affect only later videos.
  Show(Open::Rewarded, std::move(onFinished), rewardedWatched);
}

void ScriptedPublisherSdk::ShowInterstitial(Finished onClosed) {
  calls.push_back("ShowInterstitial");
  if (!interstitialAvailable) {
    AdSlot::Refuse(std::move(onClosed));
    return;
  }
  Show(Open::Interstitial, std::move(onClosed), true);
}

void ScriptedPublisherSdk::ShowCrossPromoInterstitial(std::function<void()> onClosed) {
  calls.push_back("ShowCrossPromoInterstitial");
  Show(
      Open::CrossPromo,
      [onClosed = std::move(onClosed)](bool) {
        if (onClosed) onClosed();
      },
      true);
}

void ScriptedPublisherSdk::FinishRewardedVideo(bool watched) { End(Open::Rewarded, watched); }
void ScriptedPublisherSdk::CloseInterstitial() { End(Open::Interstitial, true); }
void ScriptedPublisherSdk::CloseCrossPromoInterstitial() { End(Open::CrossPromo, true); }

void ScriptedPublisherSdk::ShowBanner() {
  calls.push_back("ShowBanner");
  bannerVisible = true;
}

void ScriptedPublisherSdk::HideBanner() {
  calls.push_back("HideBanner");
  bannerVisible = false;
}

void ScriptedPublisherSdk::ShowCrossPromoSquare(const UiRect& where) {
  calls.push_back("ShowCrossPromoSquare");
  crossPromoSquare = where;
}

void ScriptedPublisherSdk::RequestCrossPromoSquare() { calls.push_back("RequestCrossPromoSquare"); }

void ScriptedPublisherSdk::HideCrossPromoSquare() {
  calls.push_back("HideCrossPromoSquare");
  crossPromoSquare.reset();
}

// Takes no slot, so an ad can be opened straight after it.
void ScriptedPublisherSdk::ShowConsentWindow() { calls.push_back("ShowConsentWindow"); }

void ScriptedPublisherSdk::LevelStarted(int level) { calls.push_back("LevelStarted " + std::to_string(level)); }
void ScriptedPublisherSdk::LevelCompleted(int level) { calls.push_back("LevelCompleted " + std::to_string(level)); }
void ScriptedPublisherSdk::LevelFailed(int level) { calls.push_back("LevelFailed " + std::to_string(level)); }

}  // namespace platform
