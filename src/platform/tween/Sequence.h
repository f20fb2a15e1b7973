#pragma once
// Sequence: tweens and callbacks on one timeline, played, looped and killed as one tween.
//
//   Sequence::Create()
//       .Append(Tween::Scale(button, 1.3f, 0.25f).SetEase(Ease::InSine))
//       .Append(Tween::Scale(button, 1.0f, 0.25f))
//       .AppendInterval(pause)
//       .SetLoops(-1);
//
// Added tweens stop playing on their own; the sequence plays them. Sequences ease linearly
// unless told otherwise.
#include <functional>

#include "platform/tween/TweenHandle.h"

namespace platform {

class SequenceCore;

class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  static Sequence Create();

  Sequence& Append(const TweenHandle& tween);  // after everything so far
  Sequence& Join(const TweenHandle& tween);    // at the start of the last added tween
  Sequence& Insert(float at, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  explicit Sequence(std::shared_ptr<TweenCore> core) : TweenSettings(std::move(core)) {}
  SequenceCore* sequence() const;
};

}  // namespace platform
