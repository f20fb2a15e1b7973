#pragma once
// RewardLoadManager: the game's one way to a rewarded video. A caller grants its reward only
// when the callback reports true (watched to its end). When no video is ready nothing happens
// and the callback is never called.
#include <functional>

#include "framework/events/Singleton.h"

namespace vendaloo {

class RewardLoadManager : public tovarn::Singleton<RewardLoadManager> {
 public:
  using RewardedFinished = std::function<void(bool watched)>;

  void ShowRewardedVideo(RewardedFinished rewardedFinished);
};

}  // namespace vendaloo
