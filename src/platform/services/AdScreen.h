#pragma once
// AdScreen: what the stand-in publisher SDK shows in place of real ads. The window build draws
// labelled placeholders the player closes; headless runs end every ad at once, watched.
#include <functional>
#include <optional>

#include "platform/services/PublisherSdk.h"

namespace platform {

enum class AdKind { RewardedVideo, Interstitial, CrossPromoInterstitial, ConsentWindow };

const char* AdKindName(AdKind kind);

class AdScreen {
 public:
  virtual ~AdScreen() = default;
  // Shows a full-screen ad; `onEnd(watchedToTheEnd)` runs once when it is gone.
  virtual void Show(AdKind kind, std::function<void(bool)> onEnd) = 0;
  virtual void SetBanner(bool visible) = 0;
  virtual void SetCrossPromoSquare(std::optional<UiRect> where) = 0;
};

class InstantAdScreen : public AdScreen {
 public:
  void Show(AdKind, std::function<void(bool)> onEnd) override { onEnd(true); }
  void SetBanner(bool) override {}
  void SetCrossPromoSquare(std::optional<UiRect>) override {}
};

}  // namespace platform
