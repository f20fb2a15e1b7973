/*
 * Computes eased progress from linear progress. Most families are written once as an ease-in
 * curve, and the Out and InOut templates derive the other forms by mirroring it. Bounce and
 * elastic are defined by their ease-out form, from which the ease-in is mirrored back. Evaluate
 * settles both ends itself and picks the curve for everything between.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
// InOut halves its curve, so a larger overshoot is needed to keep the dip: this one reaches about
// -0.2, halved to the -0.1 of InBack.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// Four parabolas that meet at 1. Since n equals d squared, the first reaches exactly 1 at t = 1/d,
// and the second starts there with 0.25 + 0.75 = 1. The added constants are the low points of the
// successive bounces.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t) {
  // The formula gives about 1.0005 at t = 1, so the ends are returned directly.
  if (t <= 0 || t >= 1) return t;
  // A sine with a period of 0.3 in t, fading around 1: t = 0.15 gives about 1.35 and t = 0.3 gives
  // 0.875.
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// Mirrors an ease-in curve into its ease-out and ease-in-out forms.
template <class In>
float Out(In in, float t) {
  return 1 - in(1 - t);
}
template <class In>
float InOut(In in, float t) {
  // The halves meet at 0.5 only if the curve ends at 1. With InQuad, 0.25 gives 0.125 and 0.75
  // gives 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
// Negative until t passes about 0.63, which is the pull back: t = 0.5 gives about -0.088.
float InBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
float InBackInOut(float t) { return t * t * ((kBackInOutOvershoot + 1) * t - kBackInOutOvershoot); }
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InElastic(float t) { return 1 - OutElastic(1 - t); }

}  // namespace

float Evaluate(Ease ease, float t) {
  // Exact ends, so a finished tween lands exactly on its end value.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return Out(InSine, t);
    case Ease::InOutSine:
      return InOut(InSine, t);
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(InQuad, t);
    case Ease::InOutQuad:
      return InOut(InQuad, t);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(InCubic, t);
    case Ease::InOutCubic:
      return InOut(InCubic, t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(InBack, t);
    case Ease::InOutBack:
      return InOut(InBackInOut, t);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(InBounce, t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOut(InElastic, t);
  }
  // Reached only by a value outside the enumeration, which then eases linearly.
  return t;
}

}  // namespace platform
