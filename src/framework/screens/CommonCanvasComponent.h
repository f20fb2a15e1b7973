#pragma once
// CommonCanvasComponent: the overlay shared by several screens: the restart button, the money
// counter and the key counter.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tovarn {

class CommonCanvasComponent : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::EventTrigger> restartTrigger;
  platform::Ref<platform::Animator> restartAnimator;  // its position is also the restart tutorial's target
  platform::Ref<platform::Animator> moneyAnimator;    // triggers "Show" and "Return"; the flying coins' target
  platform::Ref<platform::Text> moneyText;
  platform::Ref<platform::Animator> keysAnimator;  // bool "Show"
  std::vector<platform::Ref<platform::Image>> keysImages;

  platform::EventTrigger* RestartTrigger() const { return restartTrigger.Get(); }
  platform::Animator* RestartAnimator() const { return restartAnimator.Get(); }
  platform::Animator* MoneyAnimator() const { return moneyAnimator.Get(); }
  platform::Text* MoneyText() const { return moneyText.Get(); }
  platform::Animator* KeysAnimator() const { return keysAnimator.Get(); }
  const std::vector<platform::Ref<platform::Image>>& KeysImages() const { return keysImages; }
};

}  // namespace tovarn
