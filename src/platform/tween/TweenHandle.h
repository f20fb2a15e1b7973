#pragma once
// TweenHandle: a cheap copyable reference to a tween or sequence. It stays safe to use after
// the tween has ended or been killed; it then reports inactive and its calls do nothing.
// TweenSettings adds the fluent setters, returning the handle's own type so that chains read
//   Tween::Move(transform, to, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
// Configure a tween before adding it to a sequence: the sequence measures it when it is added.
#include <functional>
#include <memory>

#include "platform/Object.h"
#include "platform/tween/TweenCore.h"

namespace platform {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  bool IsActive() const { return core_ && !core_->done(); }  // neither complete nor killed
  bool IsPlaying() const { return IsActive() && !core_->paused; }
  bool IsComplete() const { return core_ && core_->completed(); }
  double Duration() const { return core_ ? core_->FullDuration() : 0; }  // delay and loops included

  // Stops at once; with complete, first jumps to the end and runs OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause() {
    if (core_) core_->paused = true;
  }
  void Play() {
    if (core_) core_->paused = false;
  }

  const std::shared_ptr<TweenCore>& core() const { return core_; }

 protected:
  std::shared_ptr<TweenCore> core_;
};

template <class Self>
class TweenSettings : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  Self& SetEase(Ease ease) {
    return Set([&](TweenCore& c) { c.ease = ease; });
  }
  Self& SetDelay(float seconds) {
    return Set([&](TweenCore& c) { c.delay = seconds > 0 ? seconds : 0; });
  }
  // count -1 loops forever.
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    return Set([&](TweenCore& c) {
      c.loops = count;
      c.loopType = type;
    });
  }
  // true: real time, so the tween plays while the game's time scale is 0.
  Self& SetUpdate(bool unscaledTime) {
    return Set([&](TweenCore& c) { c.unscaledTime = unscaledTime; });
  }
  // The end value is an offset from the start value.
  Self& SetRelative(bool relative = true) {
    return Set([&](TweenCore& c) { c.relative = relative; });
  }
  // Links the tween to an object: it dies silently with it, and KillTweensOf finds it.
  Self& SetTarget(const Object& target) {
    return Set([&](TweenCore& c) { c.SetTarget(target); });
  }
  Self& OnStart(std::function<void()> callback) {
    return Set([&](TweenCore& c) { c.onStart = std::move(callback); });
  }
  Self& OnUpdate(std::function<void()> callback) {
    return Set([&](TweenCore& c) { c.onUpdate = std::move(callback); });
  }
  Self& OnComplete(std::function<void()> callback) {
    return Set([&](TweenCore& c) { c.onComplete = std::move(callback); });
  }

 protected:
  template <class Change>
  Self& Set(Change change) {
    if (core_ && !core_->done()) change(*core_);
    return static_cast<Self&>(*this);
  }
};

}  // namespace platform
