/*
 * Evaluates a keyed curve in two steps: the time is first mapped into the keyed span, then the two
 * keys around it are blended. Both constructors insert through AddKey, which keeps the sorted
 * order that the binary searches rely on.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, WrapMode wrap) : wrapMode(wrap) {
  for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve::AnimationCurve(std::initializer_list<std::pair<float, float>> points, WrapMode wrap) : wrapMode(wrap) {
  for (const auto& [time, value] : points) AddKey({time, value});
  // Catmull-Rom slopes: each inner key takes the slope between its neighbours, the ends are flat.
  for (size_t i = 1; i + 1 < keys_.size(); ++i) {
    const Keyframe& before = keys_[i - 1];
    const Keyframe& after = keys_[i + 1];
    const float slope = (after.value - before.value) / (after.time - before.time);
    keys_[i].inTangent = keys_[i].outTangent = slope;
  }
}

void AnimationCurve::AddKey(Keyframe key) {
  // upper_bound places a key after those with an equal time, so duplicates keep their insertion
  // order.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float time, const Keyframe& k) { return time < k.time; });
  keys_.insert(at, key);
}

float AnimationCurve::WrapTime(float time) const {
  const float start = keys_.front().time;
  const float span = keys_.back().time - start;
  // A zero span must return here, as fmod by zero gives NaN. The exact end time also passes
  // unchanged, so a loop still shows its last value there.
  if (span <= 0 || (time >= start && time <= keys_.back().time)) return time;
  switch (wrapMode) {
    case WrapMode::Clamp:
      return std::clamp(time, start, keys_.back().time);
    case WrapMode::Loop: {
      // fmod keeps the sign of its first argument: with keys from 0 to 1, time -0.25 gives -0.25,
      // which is shifted to 0.75.
      const float offset = std::fmod(time - start, span);
      return start + (offset < 0 ? offset + span : offset);
    }
    case WrapMode::PingPong: {
      // A full cycle is two spans: with keys from 0 to 1, time 1.25 lies on the way back and maps
      // to 0.75.
      float offset = std::fmod(time - start, 2 * span);
      if (offset < 0) offset += 2 * span;
      return start + (offset > span ? 2 * span - offset : offset);
    }
  }
  return time;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1 || !std::isfinite(time)) return keys_.front().value;
  time = WrapTime(time);
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The end checks above leave a time strictly between the first and last key, so both neighbours
  // exist.
  auto after =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(after - 1);
  const Keyframe& b = *after;
  const float width = b.time - a.time;
  if (width <= 0) return b.value;
  const float t = (time - a.time) / width;
  const float t2 = t * t;
  const float t3 = t2 * t;
  // Cubic Hermite basis; the slopes are per unit time, so they scale with the segment width.
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * width * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
         (t3 - t2) * width * b.inTangent;
}

}  // namespace platform
