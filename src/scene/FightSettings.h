#pragma once
// The fight's tuning, read from assets/config/Fight.json: the enemies' driver and its curves, the
// ground margin, the victory hover and the bullets.
#include <vector>

#include "platform/animation/AnimationCurve.h"

namespace vendaloo {

struct FightSettings {
  float dstToGroundToNotMoveDown = 1.5f;
  float timeOnCurve = 4;
  float timeForAI = 10;
  float closeHorisontalDisntace = 5;
  float farVerticalDisntace = 4;
  // Each curve a list of [time, input] keys over one phase (time 0 to 1); they repeat past 1.
  std::vector<std::vector<std::vector<float>>> enemieChangeSpeedCurve;
  float hoverAmplitude = 0.6f;
  float hoverPeriod = 1.2f;
  int bulletDamage = 40;
  float trailSeconds = 0.1f;

  template <class V>
  void Fields(V& v) {
    v("dstToGroundToNotMoveDown", dstToGroundToNotMoveDown);
    v("timeOnCurve", timeOnCurve);
    v("timeForAI", timeForAI);
    v("closeHorisontalDisntace", closeHorisontalDisntace);
    v("farVerticalDisntace", farVerticalDisntace);
    v("enemieChangeSpeedCurve", enemieChangeSpeedCurve);
    v("hoverAmplitude", hoverAmplitude);
    v("hoverPeriod", hoverPeriod);
    v("bulletDamage", bulletDamage);
    v("trailSeconds", trailSeconds);
  }

  std::vector<platform::AnimationCurve> Curves() const;
};

inline constexpr const char* kFightSettingsFile = "config/Fight.json";

// The settings as the file gives them (read once per run).
const FightSettings& FightSettingsAsset();
// The start-up check of the file: every curve has keys of two numbers, times rising.
void RegisterFightContent();

}  // namespace vendaloo
