/*
 * Computes rotations, hops and punches from eased progress. Rendering works from stored start
 * values, not from the current state, so progress may also run backwards.
 */
#include "platform/tween/Tweeners.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Transform.h"

namespace platform {

void RotationTweener::Capture() {
  fromRotation_ = get_();
  fromEuler_ = QuatToEuler(fromRotation_);
  endEuler_ = relative ? fromEuler_ + to_ : to_;
  // Multiplying on the right applies the offset about the object's own, already rotated axes.
  endRotation_ = relative ? fromRotation_ * EulerToQuat(to_) : EulerToQuat(to_);
}

void RotationTweener::Render(float eased, int) {
  if (mode_ == RotateMode::FastBeyond360) {
    set_(EulerToQuat(Mix(fromEuler_, endEuler_, eased)));
    return;
  }
  // slerp takes the short way only between quaternions in the same hemisphere.
  const glm::quat end = glm::dot(fromRotation_, endRotation_) < 0 ? -endRotation_ : endRotation_;
  set_(glm::normalize(glm::slerp(fromRotation_, end, eased)));
}

void JumpTweener::Capture() {
  from_ = get_();
  end_ = relative ? from_ + to_ : to_;
}

void JumpTweener::Render(float eased, int) {
  const float hops = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(jumps_);
  const float withinHop = hops - std::floor(hops);
  // A parabola that is 0 at both ends of a hop and 1 in the middle. With 2 jumps, eased 0.25 gives
  // hops 0.5 and the full height; eased 1 gives a whole number, so the jump lands exactly on the
  // end.
  const float arc = 4.0f * withinHop * (1.0f - withinHop);
  set_(Mix(from_, end_, eased) + glm::vec3(0, power_ * arc, 0));
}

PunchTweener::PunchTweener(Getter get, Setter set, glm::vec3 punch, float duration, int vibrato, float elasticity)
    : get_(std::move(get)),
      set_(std::move(set)),
      punch_(punch),
      duration_(duration),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
  ease = Ease::Linear;  // the swing has its own shape
}

void PunchTweener::Render(float eased, int) {
  const float t = std::clamp(eased, 0.0f, 1.0f);
  // With vibrato 10, t = 0.05 gives 0.95 and t = 0.15 gives -0.85, which elasticity then scales; 0
  // removes the backward swing.
  float swing = std::sin(t * static_cast<float>(vibrato_) * std::numbers::pi_v<float>) * (1.0f - t);
  if (swing < 0) swing *= elasticity_;
  set_(from_ + punch_ * swing);
}

}  // namespace platform
