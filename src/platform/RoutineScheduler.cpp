#include "platform/RoutineScheduler.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace platform {

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
  if (!owner.IsAlive() || !owner.gameObject().activeInHierarchy()) {
    Log::Warning("Routine couldn't be started because the game object '" + owner.name() + "' is inactive!");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  state->handle.promise().state = state.get();
  state->owner = &owner;
  state->ownerLife = owner.lifetime();
  routines_.push_back(state);
  Resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::Resume(std::shared_ptr<RoutineState> keep) {
  RoutineState& state = *keep;
  if (state.stopped || state.finished) return;
  state.running = true;
  state.handle.resume();
  state.running = false;
  if (state.stopped) {
    DestroyFrame(state);
    return;
  }
  if (state.handle.done()) {
    state.finished = true;
    DestroyFrame(state);
    if (auto parent = state.parent.lock(); parent && !parent->stopped) {
      parent->child.reset();
      Resume(std::move(parent));
    }
    return;
  }
  if (state.wait.kind == WaitCondition::Kind::Child && !state.childStarted && state.child) {
    state.childStarted = true;
    auto child = state.child;
    Resume(child);
  }
}

void RoutineScheduler::DestroyFrame(RoutineState& state) {
  if (state.handle && !state.running) {
    state.handle.destroy();
    state.handle = nullptr;
  }
}

void RoutineScheduler::MarkStopped(RoutineState& state) {
  for (RoutineState* node = &state; node; node = node->child.get()) {
    node->stopped = true;
    DestroyFrame(*node);
  }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto state = handle.state().lock();
  if (!state) return;
  // Stopping a nested routine stops the chain it belongs to, from its top.
  while (auto parent = state->parent.lock()) state = std::move(parent);
  MarkStopped(*state);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& state : routines_)
    if (state->owner == &owner && !state->stopped) MarkStopped(*state);
}

void RoutineScheduler::StopEverything() {
  for (auto& state : routines_) MarkStopped(*state);
  Prune();
}

bool RoutineScheduler::IsDue(const RoutineState& state) {
  switch (state.wait.kind) {
    case WaitCondition::Kind::NextFrame:
      return Time::frameCount > state.wait.frame;
    case WaitCondition::Kind::GameTime:
      return Time::frameCount > state.wait.frame && Time::time >= state.wait.until;
    case WaitCondition::Kind::RealTime:
      return Time::frameCount > state.wait.frame && Time::realtimeSinceStartup >= state.wait.until;
    case WaitCondition::Kind::Predicate:
      return state.wait.ready();
    case WaitCondition::Kind::FixedStep:
    case WaitCondition::Kind::Child:
      return false;
  }
  return false;
}

void RoutineScheduler::ResumeFixedStep() {
  const auto snapshot = routines_;
  for (const auto& top : snapshot) {
    // Only the innermost routine of a chain waits for anything.
    std::shared_ptr<RoutineState> state = top;
    while (state->child && state->childStarted) state = state->child;
    if (!state->stopped && !state->finished && state->wait.kind == WaitCondition::Kind::FixedStep) Resume(state);
  }
  Prune();
}

void RoutineScheduler::ResumeAfterUpdate() {
  const auto snapshot = routines_;
  for (const auto& top : snapshot) {
    std::shared_ptr<RoutineState> state = top;
    while (state->child && state->childStarted) state = state->child;
    if (state->stopped || state->finished) continue;
    if (!state->ownerLife->alive) {
      MarkStopped(*top);
      continue;
    }
    if (IsDue(*state)) Resume(state);
  }
  Prune();
}

void RoutineScheduler::Prune() {
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const auto& state) { return (state->stopped || state->finished) && !state->running; }),
                  routines_.end());
}

}  // namespace platform
