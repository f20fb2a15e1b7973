#pragma once
// AdPlaceholder: the full-screen stand-in of one ad in the window build: what kind of ad it
// stands for, a countdown on real time (ads play while the game is paused) and a close button.
// A rewarded video counts as watched only when its countdown ran out before it was closed;
// an interstitial closes itself when its countdown runs out. Its end is reported once, also
// when the panel is destroyed some other way.
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/services/AdScreen.h"

namespace platform {

class Text;

class AdPlaceholder : public Component {
 public:
  static constexpr float kRewardedSeconds = 5;
  static constexpr float kInterstitialSeconds = 3;

  void Begin(AdKind kind, std::function<void(bool)> onEnd, Text& countdown, Text& closeLabel);
  void Close();
  float secondsLeft() const { return secondsLeft_; }

  void Update() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void End(bool watched);

  AdKind kind_ = AdKind::Interstitial;
  std::function<void(bool)> onEnd_;
  Ref<Text> countdown_, closeLabel_;
  float secondsLeft_ = 0;
  bool ended_ = false;
};

}  // namespace platform
