#pragma once
// Routines: C++20 coroutines resumed by the frame loop. Everything runs on the main thread.
//
//   Routine Blink(Ref<Image> image) { while (image) { Toggle(*image); co_await WaitSeconds(0.5f); } }
//   component.StartRoutine(Blink(image));
//
// A routine runs synchronously up to its first co_await. It dies with its owner component
// (destroyed, or its object deactivated) or when stopped. co_await on another Routine runs
// it as a nested routine and continues once it has finished.
#include <functional>
#include <memory>

#include "platform/StdCompat.h"

namespace platform {

struct RoutineState;

class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    RoutineState* state = nullptr;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    Handle handle = handle_;
    handle_ = nullptr;
    return handle;
  }

  bool await_ready() const noexcept { return !handle_; }  // an empty routine is already over
  void await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// What a suspended routine waits for.
struct WaitCondition {
  enum class Kind { NextFrame, GameTime, RealTime, FixedStep, Predicate, Child };
  Kind kind = Kind::NextFrame;
  long long frame = 0;
  double until = 0;
  std::function<bool()> ready;
};

struct WaitAwaitable {
  WaitCondition condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle);
  void await_resume() const noexcept {}
};

WaitAwaitable NextFrame();                         // after the next frame's updates
WaitAwaitable WaitSeconds(float seconds);          // game time
WaitAwaitable WaitRealSeconds(float seconds);      // real time
WaitAwaitable WaitMilliseconds(int milliseconds);  // real time
WaitAwaitable WaitFixedStep();                     // after the next physics step's FixedUpdate
WaitAwaitable WaitUntil(std::function<bool()> predicate);
WaitAwaitable WaitWhile(std::function<bool()> predicate);

// Observes a started routine; empty when the routine could not start.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  const std::weak_ptr<RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace platform
