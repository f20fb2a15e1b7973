#pragma once
// AnimationCurve: a value over time given by keys joined by cubic Hermite segments.
//
//   AnimationCurve bob({{0, 0}, {0.5f, 1}, {1, 0}}, WrapMode::Loop);
//   float v = bob.Evaluate(1.25f);  // as at 0.25
//
// Keys are kept sorted by time. Outside the keys the wrap mode decides: Clamp holds the end
// values, Loop repeats the keyed span, PingPong runs it back and forth.
#include <initializer_list>
#include <utility>
#include <vector>

namespace platform {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving it
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys, WrapMode wrap = WrapMode::Clamp);
  // Keys of (time, value) with slopes that pass smoothly through each key.
  AnimationCurve(std::initializer_list<std::pair<float, float>> points, WrapMode wrap = WrapMode::Clamp);

  // Zero for a curve without keys.
  float Evaluate(float time) const;

  void AddKey(Keyframe key);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  WrapMode wrapMode = WrapMode::Clamp;

 private:
  float WrapTime(float time) const;
  std::vector<Keyframe> keys_;
};

}  // namespace platform
