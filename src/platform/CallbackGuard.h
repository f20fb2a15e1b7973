#pragma once
// Once frames run, one broken callback must not end the game: an exception thrown by a
// component hook, a physics or pointer callback, an event handler or a routine stops that
// call, is logged once with the object, component and hook named, and the frame goes on.
// Before the first frame (building the scene) exceptions pass through, so a broken build
// fails the start with its message.
#include <string>
#include <string_view>

namespace platform {

class Component;
class Object;

class CallbackGuard {
 public:
  // Set by the engine from its first frame on.
  static bool active() { return active_; }
  static void SetActive(bool active) { active_ = active; }

  // Logs the exception being handled; call only from a catch block.
  static void ReportHook(const Component& component, std::string_view hook);
  static void ReportHandler(std::string_view what, const Object* owner);

 private:
  static inline bool active_ = false;
};

// "BallsPool on 'Pool'" for a component, "'Hint'" for an object.
std::string DescribeObject(const Object& object);

// Both return false when the call threw.
template <class Call>
bool CallHook(const Component& component, std::string_view hook, Call&& call) {
  if (!CallbackGuard::active()) {
    call();
    return true;
  }
  try {
    call();
    return true;
  } catch (...) {
    CallbackGuard::ReportHook(component, hook);
    return false;
  }
}

// For listeners of events, signals and tweens; `what` ("Event", "Signal") starts the log line, and
// `reported` is the listener's own flag, so each listener is logged once.
template <class Call>
bool CallHandler(std::string_view what, const Object* owner, bool& reported, Call&& call) {
  if (!CallbackGuard::active()) {
    call();
    return true;
  }
  try {
    call();
    return true;
  } catch (...) {
    if (!reported) CallbackGuard::ReportHandler(what, owner);
    reported = true;
    return false;
  }
}

}  // namespace platform
