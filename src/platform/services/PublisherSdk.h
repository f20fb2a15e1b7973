#pragma once
// PublisherSdk: the publisher's advertising and level analytics, as the game uses them.
// Every outcome arrives later from the frame loop, never inside the call. Only one full-screen
// ad shows at a time; a request while one shows ends at once (false, later) with no second ad.
#include <functional>

#include "platform/ui/UiRect.h"

namespace platform {

class PublisherSdk {
 public:
  using Finished = std::function<void(bool)>;

  virtual ~PublisherSdk() = default;

  virtual bool IsRewardedVideoAvailable() const = 0;
  // true: watched to its end; false: abandoned, not available or another ad was showing.
  virtual void ShowRewardedVideo(Finished onFinished) = 0;
  // onClosed always comes, with false when no ad was shown.
  virtual void ShowInterstitial(Finished onClosed) = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  // onClosed always comes.
  virtual void ShowCrossPromoInterstitial(std::function<void()> onClosed) = 0;
  virtual void ShowCrossPromoSquare(const UiRect& screenPixels) = 0;
  virtual void RequestCrossPromoSquare() = 0;
  virtual void HideCrossPromoSquare() = 0;

  virtual void ShowConsentWindow() = 0;

  // Level analytics; the SDK times each level from its start.
  virtual void LevelStarted(int level) = 0;
  virtual void LevelCompleted(int level) = 0;
  virtual void LevelFailed(int level) = 0;
};

}  // namespace platform
