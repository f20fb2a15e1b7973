/*
 * Completes a root tween on request; otherwise, or inside a sequence, kills it.
 */
#include "platform/tween/TweenHandle.h"

namespace platform {

void TweenHandle::Kill(bool complete) {
  if (!core_ || core_->done()) return;
  if (complete && !core_->inSequence)
    core_->CompleteNow();
  else
    core_->Kill();
}

}  // namespace platform
