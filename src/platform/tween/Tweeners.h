#pragma once
// The tweens of one value: a getter and setter between start and end, rotations, jumps and punches.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Color.h"
#include "platform/tween/TweenCore.h"

namespace platform {

// Unclamped, so that back and elastic eases overshoot; exact at the end.
inline float Mix(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
inline glm::vec3 Mix(const glm::vec3& from, const glm::vec3& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}
inline Color Mix(const Color& from, const Color& to, float t) {
  return t == 1 ? to : Color::FromVec4(from.ToVec4() + (to.ToVec4() - from.ToVec4()) * t);
}

inline float Sum(float a, float b) { return a + b; }
inline glm::vec3 Sum(const glm::vec3& a, const glm::vec3& b) { return a + b; }
inline Color Sum(const Color& a, const Color& b) { return Color::FromVec4(a.ToVec4() + b.ToVec4()); }

template <class T>
class ValueTweener : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTweener(Getter get, Setter set, T to, float duration)
      : get_(std::move(get)), set_(std::move(set)), to_(to), duration_(duration) {}
  double Duration() const override { return duration_; }

 protected:
  void Capture() override {
    from_ = get_();
    end_ = relative ? Sum(from_, to_) : to_;
  }
  void Render(float eased, int) override { set_(Mix(from_, end_, eased)); }

 private:
  Getter get_;
  Setter set_;
  T to_, from_{}, end_{};
  float duration_;
};

enum class RotateMode {
  Fast,           // the shortest way to the end rotation
  FastBeyond360,  // each Euler angle runs from its start to its end value, whole turns included
};

// Rotations of a transform in Euler degrees, world or local.
class RotationTweener : public TweenCore {
 public:
  using Getter = std::function<glm::quat()>;
  using Setter = std::function<void(const glm::quat&)>;

  RotationTweener(Getter get, Setter set, glm::vec3 toDegrees, float duration, RotateMode mode)
      : get_(std::move(get)), set_(std::move(set)), to_(toDegrees), duration_(duration), mode_(mode) {}
  double Duration() const override { return duration_; }

 protected:
  void Capture() override;
  void Render(float eased, int) override;

 private:
  Getter get_;
  Setter set_;
  glm::vec3 to_;
  float duration_;
  RotateMode mode_;
  glm::quat fromRotation_{1, 0, 0, 0}, endRotation_{1, 0, 0, 0};
  glm::vec3 fromEuler_{0}, endEuler_{0};
};

// Moves to the end position along `jumps` hops of height `power` above the straight line.
class JumpTweener : public TweenCore {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(const glm::vec3&)>;

  JumpTweener(Getter get, Setter set, glm::vec3 to, float power, int jumps, float duration)
      : get_(std::move(get)),
        set_(std::move(set)),
        to_(to),
        power_(power),
        jumps_(jumps < 1 ? 1 : jumps),
        duration_(duration) {}
  double Duration() const override { return duration_; }

 protected:
  void Capture() override;
  void Render(float eased, int) override;

 private:
  Getter get_;
  Setter set_;
  glm::vec3 to_, from_{0}, end_{0};
  float power_;
  int jumps_;
  float duration_;
};

// Swings a vector away from its start value and back, `vibrato` times, decaying to rest.
// `elasticity` (0..1) scales the swings to the other side.
class PunchTweener : public TweenCore {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(const glm::vec3&)>;

  PunchTweener(Getter get, Setter set, glm::vec3 punch, float duration, int vibrato, float elasticity);
  double Duration() const override { return duration_; }

 protected:
  void Capture() override { from_ = get_(); }
  void Render(float eased, int) override;

 private:
  Getter get_;
  Setter set_;
  glm::vec3 punch_, from_{0};
  float duration_;
  int vibrato_;
  float elasticity_;
};

}  // namespace platform
