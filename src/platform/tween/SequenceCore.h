#pragma once
// SequenceCore: a timeline of tweens and callbacks played as one tween.
//
// Children are placed at fixed times. Moving the sequence sweeps the timeline from its last
// position to the new one: every child whose span the sweep touches is moved to its own local
// time (in time order, so the latest wins on a shared property) and every callback it crosses
// runs. A restarting loop first finishes the previous pass, then rewinds the children to their
// start values in reverse order, so the earliest child's start value wins.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform {

class SequenceCore : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  double Duration() const override { return end_; }

  void Append(std::shared_ptr<TweenCore> tween);
  void Join(std::shared_ptr<TweenCore> tween);
  void Insert(double at, std::shared_ptr<TweenCore> tween);
  void AppendInterval(double seconds) { end_ += std::max(0.0, seconds); }
  void AppendCallback(std::function<void()> callback) { InsertCallback(end_, std::move(callback)); }
  void InsertCallback(double at, std::function<void()> callback);

  int KillTarget(const void* key) override;
  void Rewind() override;

 protected:
  void Capture() override {}
  void Render(float easedProgress, int loop) override;

 private:
  struct Child {
    std::shared_ptr<TweenCore> tween;
    double at = 0;
    double span = 0;
    double lastLocal = -1;
  };
  struct Callback {
    double at = 0;
    std::function<void()> run;
  };

  bool Adopt(const std::shared_ptr<TweenCore>& tween);
  bool IsForward(int loop) const { return loopType == LoopType::Restart || loop % 2 == 0; }
  void Sweep(double from, double to, bool includeFrom);
  void MoveChild(Child& child, double position, bool forward);
  void RunCallbacks(double from, double to, bool includeFrom);

  std::vector<Child> children_;  // sorted by start time, stable
  std::vector<Callback> callbacks_;
  double end_ = 0;
  double lastInsertAt_ = 0;
  double position_ = 0;
  int loop_ = -1;  // -1: not yet played (or rewound)
};

}  // namespace platform
