/*
 * Runs routines as chains: routines_ holds the top of each, and child links lead down to the
 * nested routine that is actually waiting. The two passes find that innermost routine, test its
 * wait and hand it to Resume, which also moves control down into a new child and back up to the
 * parent when a child finishes. Stopping works on the whole chain, and finished or stopped entries
 * are erased by Prune at the end of a pass.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace platform {

namespace {
RoutineState& Innermost(RoutineState& top) {
  // A child that is attached but not started doesn't count, so the walk ends at its parent.
  RoutineState* state = &top;
  while (state->child && state->childStarted) state = state->child.get();
  return *state;
}

std::shared_ptr<RoutineState> TopOf(std::shared_ptr<RoutineState> state) {
  while (auto parent = state->parent.lock()) state = std::move(parent);
  return state;
}

void DestroyFrame(RoutineState& state) {
  if (!state.handle) return;
  state.handle.destroy();
  state.handle = nullptr;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
  // On refusal the Routine parameter still owns its frame and destroys it without having run any
  // of its body.
  if (!owner.IsAlive() || !owner.gameObject().activeInHierarchy()) {
    Log::Warning("Routine couldn't be started because the game object '" + owner.name() + "' is inactive!");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  state->handle.promise().state = state.get();
  state->owner = &owner;
  state->ownerLife = owner.lifetime();
  // Listed before its first run, so a StopAll called from inside that run finds it.
  routines_.push_back(state);
  Resume(state);
  return RoutineHandle(state);
}

// The pointer is taken by value because finishing resets the parent's child link, which may be the
// last other owner of this state.
void RoutineScheduler::Resume(std::shared_ptr<RoutineState> keep) {
  RoutineState& state = *keep;
  if (state.stopped || state.finished) return;
  state.running = true;
  state.handle.resume();
  state.running = false;
  if (state.stopped) {
    // Stopped from inside (its owner went away) or by an exception: the whole chain ends.
    MarkStopped(*TopOf(keep));
    return;
  }
  // A nested routine's frame is destroyed before its parent continues, and the parent goes on
  // within this same call rather than a frame later.
  if (state.handle.done()) {
    state.finished = true;
    DestroyFrame(state);
    if (auto parent = state.parent.lock(); parent && !parent->stopped) {
      parent->child.reset();
      Resume(std::move(parent));
    }
    return;
  }
  // The routine has just awaited another one. The child starts now, in the same frame, and if it
  // never suspends the parent is resumed from inside this call.
  if (state.wait.kind == WaitCondition::Kind::Child && !state.childStarted && state.child) {
    state.childStarted = true;
    Resume(state.child);
  }
}

void RoutineScheduler::MarkStopped(RoutineState& top) {
  bool running = false;
  // The flags are set on every node first, so even when destruction is put off no part of the
  // chain is resumed again.
  for (RoutineState* node = &top; node; node = node->child.get()) {
    node->stopped = true;
    running = running || node->running;
  }
  // A running frame cannot be destroyed, and its callers may still read their parents'
  // locals; Resume destroys the chain once the running routine has suspended.
  if (running) return;
  for (RoutineState* node = &top; node; node = node->child.get()) DestroyFrame(*node);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto state = handle.state().lock();
  if (!state) return;
  // Stopping a nested routine stops the chain it belongs to, from its top.
  MarkStopped(*TopOf(std::move(state)));
}

void RoutineScheduler::StopAll(const Component& owner) {
  // Compares lifetime blocks rather than owner addresses, since an address can be reused by a
  // later component. Checking the tops is enough: nested routines copy the owner of their parent.
  const Lifetime* life = owner.lifetime().get();
  for (auto& state : routines_)
    if (state->ownerLife.get() == life && !state->stopped) MarkStopped(*state);
}

void RoutineScheduler::StopEverything() {
  for (auto& state : routines_) MarkStopped(*state);
  Prune();
}

bool RoutineScheduler::IsDue(const RoutineState& state) {
  // Strictly later, so a routine that waits again during a pass isn't due twice in one frame.
  const bool laterFrame = Time::frameCount > state.wait.frame;
  switch (state.wait.kind) {
    case WaitCondition::Kind::NextFrame:
      return laterFrame;
    case WaitCondition::Kind::GameTime:
      return laterFrame && Time::Reached(Time::time, state.wait.until);
    case WaitCondition::Kind::RealTime:
      return laterFrame && Time::Reached(Time::realtimeSinceStartup, state.wait.until);
    case WaitCondition::Kind::Predicate:
      // Has no frame test: a predicate first awaited during Update can pass in the same frame.
      return state.wait.ready();
    case WaitCondition::Kind::FixedStep:
    // These are resumed elsewhere: fixed steps by ResumeFixedStep, a parent by Resume when its
    // child finishes.
    case WaitCondition::Kind::Child:
      return false;
  }
  return false;
}

// Both passes walk by index: routines started meanwhile are appended and wait for the next pass.
void RoutineScheduler::ResumeFixedStep() {
  for (size_t i = 0, n = routines_.size(); i < n; ++i) {
    // Each chain is visited once, so a loop around WaitFixedStep advances one turn per physics
    // step.
    RoutineState& state = Innermost(*routines_[i]);
    if (!state.stopped && !state.finished && state.wait.kind == WaitCondition::Kind::FixedStep)
      Resume(state.shared_from_this());
  }
  Prune();
}

void RoutineScheduler::ResumeAfterUpdate() {
  for (size_t i = 0, n = routines_.size(); i < n; ++i) {
    RoutineState& top = *routines_[i];
    if (top.stopped || top.finished) continue;
    // Catches an owner that was destroyed while its routine was still listed; the body must not
    // run again, as it may use that owner.
    if (!top.ownerLife->alive) {
      MarkStopped(top);
      continue;
    }
    RoutineState& state = Innermost(top);
    if (IsDue(state)) Resume(state.shared_from_this());
  }
  Prune();
}

void RoutineScheduler::Prune() {
  // A top routine that is still inside resume() stays listed, even if already stopped, and goes in
  // a later Prune.
  routines_.erase(
      std::remove_if(routines_.begin(), routines_.end(),
                     [](const auto& state) { return (state->stopped || state->finished) && !state->running; }),
      routines_.end());
}

}  // namespace platform
