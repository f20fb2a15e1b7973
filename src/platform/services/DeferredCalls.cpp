/*
 * Runs queued calls in posting order, swapped out first so new posts cannot disturb the loop.
 */
#include "platform/services/DeferredCalls.h"

namespace platform {

void DeferredCalls::BeginFrame() {
  std::vector<std::function<void()>> due;
  due.swap(pending_);
  for (auto& call : due) call();
}

}  // namespace platform
