#pragma once
// ScriptedPublisherSdk: the test double of the publisher SDK. A test scripts what the SDK has
// and how its ads end, and reads back every call. With autoFinish (the default) each ad ends on
// the next frame as scripted; without it, an ad stays open until the test ends it.
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AdSlot.h"
#include "platform/services/PublisherSdk.h"

namespace platform {

class ScriptedPublisherSdk : public PublisherSdk {
 public:
  // The script.
  bool rewardedAvailable = true;
  bool interstitialAvailable = true;
  bool rewardedWatched = true;  // how auto-finished rewarded videos end
  bool autoFinish = true;

  // Ending the open ad by hand (autoFinish off); the result still comes on the next frame.
  void FinishRewardedVideo(bool watched);
  void CloseInterstitial();
  void CloseCrossPromoInterstitial();
  bool adShowing() const { return slot_.busy(); }

  // What the game did. `calls` holds every call in order, with its argument:
  // "ShowRewardedVideo", "ShowInterstitial", "LevelCompleted 3", ...
  std::vector<std::string> calls;
  int Count(const std::string& call) const;
  bool bannerVisible = false;
  std::optional<UiRect> crossPromoSquare;

  bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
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
  enum class Open { None, Rewarded, Interstitial, CrossPromo };
  void Show(Open kind, Finished onEnd, bool autoResult);
  void End(Open kind, bool result);

  AdSlot slot_;
  Open open_ = Open::None;
};

}  // namespace platform
