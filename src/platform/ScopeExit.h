#pragma once
// ScopeExit: runs its action when the scope ends, however it ends, so the second half of a
// paired call cannot be skipped by an exception.
//
//   flag = true;
//   ScopeExit reset([&] { flag = false; });
#include <utility>

namespace platform {

template <class Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() { action_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
};

}  // namespace platform
