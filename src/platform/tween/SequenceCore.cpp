/*
 * Plays child tweens and callbacks along one timeline. Adding a tween checks it, measures its full
 * duration and files it by start time. Playing turns eased progress into a position, sweeps there
 * from the last one, moves the children the sweep touches and then runs the callbacks it crosses.
 * Position and loop are kept between renders so that a new loop can first close the old one.
 * Callbacks may kill the sequence, hence the done() tests along the way.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
  if (!tween || tween.get() == this || tween->done()) return false;
  if (tween->inSequence || tween->started() || tween->elapsed() > 0) {
    Log::Error("A tween that already plays cannot be added to a sequence");
    return false;
  }
  // An infinite span would push the end of the sequence to infinity, so the loops are cut before
  // Insert measures the tween.
  if (tween->FullDuration() == kEndless) {
    Log::Warning("An endless tween inside a sequence plays one loop");
    tween->loops = 1;
  }
  tween->inSequence = true;
  return true;
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) { Insert(end_, std::move(tween)); }

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) { Insert(lastInsertAt_, std::move(tween)); }

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
  if (!Adopt(tween)) return;
  at = std::max(0.0, at);
  Child child{tween, at, tween->FullDuration()};
  end_ = std::max(end_, at + child.span);
  lastInsertAt_ = at;
  // Equal start times keep the order of adding, so on a forward sweep a joined tween moves after
  // the one it joins and wins on a shared property.
  const auto position = std::upper_bound(children_.begin(), children_.end(), at,
                                         [](double value, const Child& c) { return value < c.at; });
  children_.insert(position, std::move(child));
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  at = std::max(0.0, at);
  end_ = std::max(end_, at);
  callbacks_.push_back({at, std::move(callback)});
}

int SequenceCore::KillTarget(const void* key) {
  if (done()) return 0;
  if (key == targetKey()) {
    Kill();
    return 1;
  }
  int count = 0;
  for (Child& child : children_) count += child.tween->KillTarget(key);
  return count;
}

void SequenceCore::Rewind() {
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    child->tween->Rewind();
    child->lastLocal = child->tween->started() ? 0 : -1;
  }
  position_ = 0;
  loop_ = -1;
}

void SequenceCore::Render(float easedProgress, int loop) {
  const double position = std::clamp(static_cast<double>(easedProgress) * end_, 0.0, end_);
  bool includeFrom = false;
  if (loop != loop_) {
    if (loop_ >= 0) {
      Sweep(position_, IsForward(loop_) ? end_ : 0, false);  // finish the previous pass
      if (done()) return;
    }
    // A restarting loop rewinds and lets callbacks at time 0 run again. A yoyo loop turns round
    // where it stands, and a callback on the turning point, already run by the closing sweep, is
    // not repeated.
    const bool restart = loop_ < 0 || loopType == LoopType::Restart;
    if (loop_ >= 0 && restart) Rewind();
    position_ = IsForward(loop) ? 0 : end_;
    loop_ = loop;
    includeFrom = restart;
  }
  Sweep(position_, position, includeFrom);
  position_ = position;
}

void SequenceCore::Sweep(double from, double to, bool includeFrom) {
  const bool forward = to >= from;
  const double low = std::min(from, to), high = std::max(from, to);
  auto touched = [&](const Child& c) { return c.at <= high + kTimeEpsilon && c.at + c.span >= low - kTimeEpsilon; };
  if (forward) {
    for (Child& child : children_) {
      if (touched(child)) MoveChild(child, to, true);
      if (done()) return;
    }
  } else {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
      if (touched(*child)) MoveChild(*child, to, false);
      if (done()) return;
    }
  }
  RunCallbacks(from, to, includeFrom);
}

void SequenceCore::MoveChild(Child& child, double position, bool forward) {
  TweenCore& tween = *child.tween;
  if (tween.done()) return;
  // A child that the sweep passes completely lands on its end: for a sweep from 0.2 to 0.6, a
  // child at 0.3 with span 0.2 gets 0.3 clamped to 0.2.
  const double local = std::clamp(position - child.at, 0.0, child.span);
  tween.Goto(local);
  const bool reachedEnd = forward && child.lastLocal < child.span - kTimeEpsilon && local >= child.span - kTimeEpsilon;
  child.lastLocal = local;
  // The child was moved by Goto alone, which does not mark it completed, so it can play again in
  // the next loop and its onComplete has to be run here.
  if (reachedEnd && tween.started() && !tween.done() && tween.onComplete) tween.onComplete();
}

void SequenceCore::RunCallbacks(double from, double to, bool includeFrom) {
  // Half-open spans, compared the same way on every sweep, so that a callback runs once per
  // crossing however the frames fall around it.
  const bool forward = to >= from;
  auto passed = [&](double position, double at) {
    return forward ? position + kTimeEpsilon >= at : position - kTimeEpsilon <= at;
  };
  // Callbacks may add callbacks; walk by index over the ones that existed before.
  const size_t count = callbacks_.size();
  for (size_t i = 0; i < count && !done(); ++i) {
    const double at = callbacks_[i].at;
    // Forwards this runs callbacks in (from, to], backwards in [to, from). One at 0.5 runs on the
    // sweep from 0.2 to 0.5, is skipped from 0.5 to 0.7, and runs again from 0.7 back to 0.5.
    if (!passed(to, at) || (passed(from, at) && !(forward && includeFrom))) continue;
    auto run = callbacks_[i].run;  // the vector may grow while it runs
    if (run) run();
  }
}

}  // namespace platform
