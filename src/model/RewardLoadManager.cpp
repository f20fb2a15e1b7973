#include "model/RewardLoadManager.h"

#include "platform/services/PublisherSdk.h"
#include "platform/services/Services.h"

namespace vendaloo {

void RewardLoadManager::ShowRewardedVideo(RewardedFinished rewardedFinished) {
  platform::PublisherSdk& ads = platform::Services::Ads();
  if (!ads.IsRewardedVideoAvailable()) return;
  ads.ShowRewardedVideo(std::move(rewardedFinished));
}

}  // namespace vendaloo
