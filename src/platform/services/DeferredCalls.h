#pragma once
// DeferredCalls: results of the device services reach the game from the frame loop, at the
// start of a later frame, never inside the call that asked for them. A call posted while the
// queue runs waits for the next frame.
#include <functional>
#include <vector>

#include "platform/Engine.h"

namespace platform {

class DeferredCalls : public EngineModule {
 public:
  static void Post(std::function<void()> call) { Engine::Current().Module<DeferredCalls>().Add(std::move(call)); }

  void Add(std::function<void()> call) { pending_.push_back(std::move(call)); }
  void BeginFrame() override;

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace platform
