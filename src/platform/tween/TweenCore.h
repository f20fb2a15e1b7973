#pragma once
// TweenCore: the shared timing of every tween and sequence. Game code holds it through the
// Tween and Sequence handles; the TweenModule advances the ones that play on their own.
//
// A tween's local time runs from 0 through its delay, then through its loops. Start values are
// read when the delay has passed (so chained tweens start from where the previous one ended),
// and every later position is a pure function of the local time, which lets a sequence move its
// children forwards and backwards.
#include <functional>
#include <limits>
#include <memory>

#include "platform/Object.h"
#include "platform/tween/Ease.h"

namespace platform {

enum class LoopType {
  Restart,  // every loop plays from the start values to the end values
  Yoyo,     // odd loops play backwards
};

class TweenCore {
 public:
  static constexpr double kEndless = std::numeric_limits<double>::infinity();
  // Frame times are floats summed in doubles: 25 frames of 0.02f fall just short of 0.5 s.
  static constexpr double kTimeEpsilon = 1e-5;

  virtual ~TweenCore() = default;

  // Settings.
  float delay = 0;
  int loops = 1;  // -1 plays forever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool unscaledTime = false;
  bool relative = false;  // end values are offsets from the start values
  std::function<void()> onStart, onUpdate, onComplete;

  void SetTarget(const Object& target);
  const void* targetKey() const { return targetLife_.get(); }

  // State.
  bool started() const { return started_; }
  bool killed() const { return killed_; }
  bool completed() const { return completed_; }
  bool done() const { return killed_ || completed_; }
  bool paused = false;
  bool inSequence = false;
  long long createdFrame = 0;
  double elapsed() const { return elapsed_; }

  virtual double Duration() const = 0;  // one loop
  double FullDuration() const;          // delay and every loop; kEndless when looping forever
  int CurrentLoop() const;

  // Root tweens: advance by dt, completing at the end.
  void Advance(float dt);
  void CompleteNow();
  void Kill() { killed_ = true; }
  // Kills this tween, or the tweens inside it, whose target has the given key.
  virtual int KillTarget(const void* key);

  // Moves to local time t (delay included) and renders it.
  void Goto(double t);
  // Back to the start values without callbacks, ready to play again (sequence restarts).
  virtual void Rewind();

 protected:
  virtual void Capture() = 0;
  virtual void Render(float easedProgress, int loop) = 0;
  int EffectiveLoops() const;

 private:
  bool TargetGone() const { return targetLife_ && !targetLife_->alive; }
  void Finish();

  std::shared_ptr<Lifetime> targetLife_;
  double elapsed_ = 0;
  bool started_ = false;
  bool killed_ = false;
  bool completed_ = false;
};

}  // namespace platform
