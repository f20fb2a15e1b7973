#pragma once
// SkinCompositePanel: the skin progress of the win chain. The skin's picture fills from the old
// progress to the new with a percentage; at 100 % the skin may be claimed for a rewarded video or
// refused, below it the player moves on and the progress stays.
#include <functional>

#include "model/CompositePanel.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace vendaloo {

class SkinCompositePanel : public CompositePanel {
 public:
  static constexpr int kRefuseDelayMs = 2000;

  // Scene data.
  platform::Ref<platform::Image> fillImage;
  platform::Ref<platform::Image> borderImage;
  platform::Ref<platform::Button> claimBtn;
  platform::Ref<platform::Button> refuseAwardBtn;
  float duration = 1;
  platform::Ref<platform::Text> rewardProgress;

  // Replaces the base's creation hook: the root's deactivation initialises this panel.
  void Awake() override;
  void Activate() override;

  void SetSkinProgress(float startProgress, float addProgress, const platform::Sprite* currentRewardSprite,
                       const platform::Sprite* spriteOutLine, std::function<void()> onFillDone);
  void OnDrawFinished();
  void AllowClaim();
  void Claim();
  void OnRewardFinish(bool rewardComplete);
  void GrantSkin();
  void RefuseReward();

  // "{0}%" of a progress, whole percent, never above 100.
  static std::string PercentText(float progress);

 private:
  platform::Routine ShowRefuseLater();
};

}  // namespace vendaloo
