#pragma once
// Keeps the running routines and resumes each when what it waits for has come.
#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"

namespace platform {

class Component;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;
  ~RoutineState() {
    if (handle) handle.destroy();
  }

  Routine::Handle handle;
  const Component* owner = nullptr;
  std::shared_ptr<Lifetime> ownerLife;
  WaitCondition wait;
  std::weak_ptr<RoutineState> parent;
  std::shared_ptr<RoutineState> child;  // nested routine this one awaits, not started yet or running
  bool childStarted = false;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

class RoutineScheduler {
 public:
  ~RoutineScheduler();

  RoutineHandle Start(const Component& owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Component& owner);
  void StopEverything();

  void ResumeFixedStep();
  void ResumeAfterUpdate();
  size_t count() const { return routines_.size(); }

 private:
  void Resume(std::shared_ptr<RoutineState> state);
  void MarkStopped(RoutineState& top);
  void Prune();
  static bool IsDue(const RoutineState& state);

  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace platform
