/*
 * Turns time into loop, fraction and eased progress, and drives a tween from start to finish.
 * Advance and CompleteNow both move through Goto, which captures start values once the delay has
 * passed, and then call Finish. User callbacks can kill the tween at several points, so done() is
 * tested again after them.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace platform {

void TweenCore::SetTarget(const Object& target) { targetLife_ = target.lifetime(); }

int TweenCore::EffectiveLoops() const {
  if (Duration() <= 0) return 1;  // an endless loop of nothing would never end
  return loops == 0 ? 1 : loops;
}

double TweenCore::FullDuration() const {
  const int count = EffectiveLoops();
  if (count < 0) return kEndless;
  return delay + Duration() * count;
}

int TweenCore::CurrentLoop() const {
  const double d = Duration();
  if (d <= 0) return 0;
  const int loop = static_cast<int>(std::floor((std::max(0.0, elapsed_ - delay) + kTimeEpsilon) / d));
  const int count = EffectiveLoops();
  return count > 0 ? std::min(loop, count - 1) : loop;
}

void TweenCore::Advance(float dt) {
  if (done() || paused) return;
  elapsed_ += dt;
  const double full = FullDuration();
  const bool finished = elapsed_ + kTimeEpsilon >= full;
  Goto(finished ? full : elapsed_);
  if (finished && !done()) Finish();
}

void TweenCore::CompleteNow() {
  if (done()) return;
  // In the loop with index 2 this sets loops to 3, which makes FullDuration finite for the Goto
  // below.
  if (EffectiveLoops() < 0) loops = CurrentLoop() + 1;  // an endless tween ends with its current loop
  Goto(FullDuration());
  if (!done()) Finish();
}

void TweenCore::Finish() {
  // Set before the callback, so that code run by onComplete already sees the tween as done.
  completed_ = true;
  if (onComplete) onComplete();
}

int TweenCore::KillTarget(const void* key) {
  if (done() || key != targetKey()) return 0;
  killed_ = true;
  return 1;
}

void TweenCore::Goto(double t) {
  if (done()) return;
  if (TargetGone()) {
    killed_ = true;
    return;
  }
  if (!started_) {
    if (t + kTimeEpsilon < delay) return;
    started_ = true;
    Capture();
    if (onStart) onStart();
    if (done()) return;
  }
  const double d = Duration();
  const double p = std::max(0.0, t - delay);
  const int count = EffectiveLoops();
  int loop = 0;
  double fraction = 1;
  if (d > 0) {
    // With d = 0.5, a p of 0.499999 already counts as loop 1, and the clamp below turns its
    // slightly negative fraction into 0.
    loop = static_cast<int>(std::floor((p + kTimeEpsilon) / d));
    if (count > 0 && loop >= count) {
      loop = count - 1;
    } else {
      fraction = std::clamp((p - loop * d) / d, 0.0, 1.0);
    }
  }
  if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
  Render(Evaluate(ease, static_cast<float>(fraction)), loop);
  if (done()) return;
  if (onUpdate) onUpdate();
}

void TweenCore::Rewind() {
  if (!started_ || done() || TargetGone()) return;
  Render(Evaluate(ease, 0), 0);
}

}  // namespace platform
