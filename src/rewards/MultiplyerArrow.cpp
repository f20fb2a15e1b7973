/*
 * Swings an arrow between two borders and turns its resting angle into a multiplier. The swing is
 * a ring of four legs, each run by Ease, which starts the next leg when its time is up:
 * RotateLeft, SwingToNegative, RotateRight, SwingToPositive. signedAngle_ is the shared state:
 * each leg writes it through SetAngle, StopMoving leaves it as it was, and GetCurMult and Launch
 * read it. Awake has to run before Launch, since the legs take their borders from maxAngleAbs.
 */
#include "rewards/MultiplyerArrow.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/Log.h"
#include "platform/StdCompat.h"
#include "platform/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace vendaloo {

void MultiplyerArrow::Awake() {
  spawnedTexts.clear();
  if (textOfMultGO) textOfMultGO->SetActive(false);
  maxAngleAbs = angles.empty() ? 0 : *std::max_element(angles.begin(), angles.end());
  SetAngle(maxAngleAbs);
}

void MultiplyerArrow::SetAngle(float degrees) {
  signedAngle_ = degrees;
  if (arrowTransformForRot) arrowTransformForRot->SetLocalEulerAngles({0, 0, degrees});
}

void MultiplyerArrow::Launch() {
  // The swing restarts at the border of the side the arrow is on.
  if (signedAngle_ < 0) {
    RotateRight();
  } else {
    RotateLeft();
  }
}

void MultiplyerArrow::RotateLeft() {
  // Each leg takes a quarter of arrowPeriod. A power of 2 with a border of 80 degrees puts the
  // arrow at 60 halfway through this leg's time, so it gathers speed towards the centre.
  StartRoutine(Ease(maxAngleAbs, 0, arrowPeriod * 0.25f, easingPowerToCenter, &MultiplyerArrow::SwingToNegative));
}

void MultiplyerArrow::RotateRight() {
  StartRoutine(Ease(-maxAngleAbs, 0, arrowPeriod * 0.25f, easingPowerToCenter, &MultiplyerArrow::SwingToPositive));
}

void MultiplyerArrow::SwingToNegative() {
  // The inverse power mirrors the inward leg: the arrow leaves the centre fast and slows towards
  // the border.
  StartRoutine(Ease(0, -maxAngleAbs, arrowPeriod * 0.25f, 1 / easingPowerToCenter, &MultiplyerArrow::RotateRight));
}

void MultiplyerArrow::SwingToPositive() {
  StartRoutine(Ease(0, maxAngleAbs, arrowPeriod * 0.25f, 1 / easingPowerToCenter, &MultiplyerArrow::RotateLeft));
}

platform::Routine MultiplyerArrow::Ease(float from, float to, float duration, float power,
                                        void (MultiplyerArrow::*then)()) {
  float t = 0;
  while (t < 1) {
    // The angle is written before t advances, so the first frame of a leg shows its starting
    // angle.
    const float f = std::clamp(std::pow(t, power), 0.0f, 1.0f);
    SetAngle(from + (to - from) * f);
    t += platform::Time::deltaTime / duration;
    co_await platform::NextFrame();
  }
  // The target is not written: the next step starts from it.
  (this->*then)();
}

void MultiplyerArrow::StopMoving() {
  if (arrowTransformForRot) platform::Tween::KillTweensOf(*arrowTransformForRot);
  // Ends whichever leg is running, and with it the ring, because a leg starts the next one only on
  // finishing.
  StopAllRoutines();
}

float MultiplyerArrow::MultiplierAt(const std::vector<float>& angles, const std::vector<float>& multiplyeers,
                                    float deviation) {
  // The loop reads one angle per multiplier, so a shorter list of angles would be read past its
  // end; extra angles are ignored here.
  assert(!multiplyeers.empty() && angles.size() >= multiplyeers.size());
  for (size_t i = 0; i < multiplyeers.size(); ++i)
    if (angles[i] >= deviation) {
      // Bounds are inclusive and the first match wins, hence the ascending order. With bounds 10,
      // 30, 60 and multipliers 5, 3, 2, a deviation of 10 gives 5 and 10.5 gives 3.
      platform::Log::Info(std::to_string(angles[i]) + "  >  " + std::to_string(deviation));
      return multiplyeers[i];
    }
  return multiplyeers[0];
}

float MultiplyerArrow::GetCurMult() const {
  const float deviation = std::fabs(signedAngle_);
  platform::Log::Info("cur signed angle: " + std::to_string(deviation));
  return MultiplierAt(angles, multiplyeers, deviation);
}

std::string MultiplyerArrow::MultiplierText(float multiplier) { return "x" + platform::ShortestText(multiplier); }

void MultiplyerArrow::ShowMult(float punchScale, float timeToPunch, float timeToNormal) {
  if (!textOfMult || !textOfMultGO) return;
  textOfMult->text = MultiplierText(GetCurMult());
  platform::Transform& pop = textOfMultGO->transform();
  // A pop still running from an earlier call would fight the new one over the scale.
  platform::Tween::KillTweensOf(pop);
  textOfMultGO->SetActive(true);
  if (arrowIndexer) {
    pop.SetPosition(arrowIndexer->position());
    pop.SetRotation(arrowIndexer->rotation());
  }
  pop.SetLocalScale(glm::vec3(0));
  platform::Sequence::Create()
      .Append(platform::Tween::Scale(pop, punchScale, timeToPunch))
      .Append(platform::Tween::Scale(pop, 1.0f, timeToNormal))
      .SetTarget(pop);
}

}  // namespace vendaloo
