#include "framework/utilities/BounceHitherThither.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/Transform.h"

namespace tovarn {

namespace {
// Interpolates from `from` to `to` with zero slope at both ends; t is clamped to [0, 1].
float SmoothStep(float from, float to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  t = -2 * t * t * t + 3 * t * t;
  return to * t + from * (1 - t);
}
}  // namespace

void BounceHitherThither::Awake() { startLPos = transform().localPosition(); }

void BounceHitherThither::Update() {
  if (t < 0) movingAway = true;
  if (t > 1) movingAway = false;
  t += (movingAway ? 1 : -1) * speed * platform::Time::deltaTime;
  transform().SetLocalPosition(startLPos + dir * SmoothStep(0, maxDisplacement, t) * maxDisplacement);
}

}  // namespace tovarn
