#pragma once
// Tween: animates a value over time on the frame loop. Every factory starts a tween that plays
// on its own from the next frame, on game time unless SetUpdate(true) asks for real time.
// Start values are read when the tween starts (after its delay).
//
//   Tween::Scale(button, 1.3f, 0.25f).SetEase(Ease::InSine).SetLoops(-1, LoopType::Yoyo);
//   Tween::Value(0, 1, 0.5f, [this](float v) { group.alpha = v; }).SetUpdate(true).SetTarget(*this);
//   Tween::KillTweensOf(arrow);
#include <functional>
#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/Tweeners.h"

namespace platform {

class Transform;
class Graphic;
class Image;
class CanvasGroup;

class Tween : public TweenSettings<Tween> {
 public:
  using TweenSettings::TweenSettings;

  // Transform tweens; the transform is the target.
  static Tween Move(Transform& target, glm::vec3 to, float duration);
  static Tween MoveX(Transform& target, float to, float duration);
  static Tween MoveY(Transform& target, float to, float duration);
  static Tween MoveZ(Transform& target, float to, float duration);
  static Tween LocalMove(Transform& target, glm::vec3 to, float duration);
  static Tween LocalMoveX(Transform& target, float to, float duration);
  static Tween LocalMoveY(Transform& target, float to, float duration);
  static Tween LocalMoveZ(Transform& target, float to, float duration);
  static Tween Rotate(Transform& target, glm::vec3 toEulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& target, glm::vec3 toEulerDegrees, float duration,
                           RotateMode mode = RotateMode::Fast);
  static Tween Scale(Transform& target, glm::vec3 to, float duration);  // local scale
  static Tween Scale(Transform& target, float to, float duration);      // the same on every axis
  static Tween PunchScale(Transform& target, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // World position; `power` is the height of each hop above the straight line.
  static Tween Jump(Transform& target, glm::vec3 to, float power, int jumps, float duration);

  // Widgets; the widget is the target.
  static Tween ToColor(Graphic& target, Color to, float duration);
  static Tween Fade(Graphic& target, float alpha, float duration);  // the colour's alpha
  static Tween Fade(CanvasGroup& target, float alpha, float duration);
  static Tween Fill(Image& target, float amount, float duration);  // fill amount

  // Any value through a getter and a setter; link the owner with SetTarget.
  static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
  static Tween ToVector(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set, glm::vec3 to,
                        float duration);
  static Tween ToColor(std::function<Color()> get, std::function<void(const Color&)> set, Color to, float duration);
  // A plain number from `from` to `to`, handed to `onValue` on every frame.
  static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

  // Kills (or completes) every playing tween whose target is `target`, tweens inside sequences
  // included; returns how many.
  static int KillTweensOf(const Object& target, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const Object& target);
  static int ActiveCount();

  // Starts a tween built by hand (the factories use it).
  static Tween Start(std::shared_ptr<TweenCore> core);
};

}  // namespace platform
