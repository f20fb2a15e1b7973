#pragma once
// StandInPublisherSdk: the publisher SDK of builds without one. Ads are shown by an AdScreen;
// every call is logged; level analytics log the level's time. A rewarded video is available
// `rewardedReadySeconds` (real time) after start and after each video, as a phone's SDK loads
// one; 0 keeps one always ready.
#include <map>
#include <memory>

#include "platform/services/AdScreen.h"
#include "platform/services/AdSlot.h"
#include "platform/services/PublisherSdk.h"

namespace platform {

class StandInPublisherSdk : public PublisherSdk {
 public:
  explicit StandInPublisherSdk(std::unique_ptr<AdScreen> screen, double rewardedReadySeconds = 0);

  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo(Finished onFinished) override;
  void ShowInterstitial(Finished onClosed) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowCrossPromoInterstitial(std::function<void()> onClosed) override;
  void ShowCrossPromoSquare(const UiRect& where) override;
  void RequestCrossPromoSquare() override;
  void HideCrossPromoSquare() override;
  void ShowConsentWindow() override;
  void LevelStarted(int level) override;
  void LevelCompleted(int level) override;
  void LevelFailed(int level) override;

 private:
  void ShowFullScreen(AdKind kind, Finished onEnd);
  void LogLevelEnd(int level, const char* outcome);

  std::unique_ptr<AdScreen> screen_;
  AdSlot slot_;
  bool bannerVisible_ = false;
  std::map<int, double> levelStarts_;
  double rewardedReadySeconds_;
  std::shared_ptr<double> rewardedReadyAt_;  // real time; shared with the video's ending
};

}  // namespace platform
