/*
 * Connects coroutines to the scheduler. A co_await here resumes nothing itself: it writes a wait
 * condition, or a nested routine, into the awaiting routine's RoutineState, and RoutineScheduler
 * acts on that once the frame has suspended. The promise's state pointer must therefore be set
 * before the first resume.
 */
#include "platform/Routine.h"

#include <exception>
#include <stdexcept>

#include "platform/CallbackGuard.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/RoutineScheduler.h"
#include "platform/Time.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
  std::string text;
  try {
    // Rethrows the exception in flight so that its type can be told apart.
    throw;
  } catch (const std::exception& error) {
    text = error.what();
  } catch (...) {
    text = "an exception that is not a std::exception";
  }
  // The owner pointer may be read only while its lifetime block says it is alive.
  const bool ownerKnown = state && state->owner && state->ownerLife && state->ownerLife->alive;
  Log::Error("A routine" + (ownerKnown ? " of " + DescribeObject(*state->owner) : std::string()) + " stopped: " + text);
  // Resume tests this flag before done(), so a failed nested routine ends its chain instead of
  // continuing the parent.
  if (state) state->stopped = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) {
  RoutineState* parentState = parent.promise().state;
  auto child = std::make_shared<RoutineState>();
  // The new state takes over the frame, which leaves the awaited Routine empty so that its
  // destructor doesn't destroy it too.
  child->handle = Release();
  child->handle.promise().state = child.get();
  child->owner = parentState->owner;
  child->ownerLife = parentState->ownerLife;
  child->parent = parentState->weak_from_this();
  parentState->child = std::move(child);
  // Clears the flag left by an earlier nested routine; Resume starts the child only while it is
  // false.
  parentState->childStarted = false;
  parentState->wait = WaitCondition{WaitCondition::Kind::Child};
}

void WaitAwaitable::await_suspend(Routine::Handle handle) {
  RoutineState* state = handle.promise().state;
  state->wait = std::move(condition);
  // Stamped at suspension: a timed wait begun in frame 10 is due in frame 11 at the earliest, even
  // for zero seconds.
  state->wait.frame = Time::frameCount;
}

WaitAwaitable NextFrame() { return {WaitCondition{WaitCondition::Kind::NextFrame}}; }

WaitAwaitable WaitSeconds(float seconds) {
  return {WaitCondition{WaitCondition::Kind::GameTime, 0, Time::time + seconds}};
}

WaitAwaitable WaitRealSeconds(float seconds) {
  return {WaitCondition{WaitCondition::Kind::RealTime, 0, Time::realtimeSinceStartup + seconds}};
}

WaitAwaitable WaitMilliseconds(int milliseconds) {
  // The division is in floating point, so 1500 waits 1.5 seconds rather than 1.
  return {WaitCondition{WaitCondition::Kind::RealTime, 0, Time::realtimeSinceStartup + milliseconds / 1000.0}};
}

WaitAwaitable WaitFixedStep() { return {WaitCondition{WaitCondition::Kind::FixedStep}}; }

WaitAwaitable WaitUntil(std::function<bool()> predicate) {
  return {WaitCondition{WaitCondition::Kind::Predicate, 0, 0, std::move(predicate)}};
}

WaitAwaitable WaitWhile(std::function<bool()> predicate) {
  return WaitUntil([predicate = std::move(predicate)] { return !predicate(); });
}

bool RoutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->stopped && !state->finished;
}

}  // namespace platform
