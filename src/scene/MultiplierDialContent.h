#pragma once
// The multiplier dial's tuning, read from assets/rewards/Multiplier.json: sector bounds and
// multipliers, the swing, the pop of the multiplier and the claim button's bounce.
#include <vector>

#include "scene/ContentChecker.h"

namespace vendaloo {

struct MultiplierDial {
  std::vector<float> angles{10, 28, 48, 70};
  std::vector<float> multiplyeers{4, 3, 2, 1.5f};
  float arrowPeriod = 1.8f;
  float easingPowerToCenter = 1.6f;
  float rewardMultTextPunchScale = 1.6f;
  float timeToPunch = 0.25f;
  float timeToNormal = 0.25f;
  float delay = 0.6f;
  float btnBounceTime = 0.8f;
  float btnBouncePause = 0.4f;

  template <class V>
  void Fields(V& v) {
    v("angles", angles);
    v("multiplyeers", multiplyeers);
    v("arrowPeriod", arrowPeriod);
    v("easingPowerToCenter", easingPowerToCenter);
    v("rewardMultTextPunchScale", rewardMultTextPunchScale);
    v("timeToPunch", timeToPunch);
    v("timeToNormal", timeToNormal);
    v("delay", delay);
    v("btnBounceTime", btnBounceTime);
    v("btnBouncePause", btnBouncePause);
  }
};

inline constexpr const char* kMultiplierDialFile = "rewards/Multiplier.json";

const MultiplierDial& MultiplierDialAsset();
// At least one multiplier, no fewer bounds than multipliers, bounds rising within (0, 180],
// positive times.
void CheckMultiplierDial(const ContentNode& root);
void RegisterMultiplierDialContent();

}  // namespace vendaloo
