/*
 * Guards the single ad slot: Open stores the callback, and Close posts its delivery, with the
 * first result winning over later ones.
 */
#include "platform/services/AdSlot.h"

#include "platform/Log.h"
#include "platform/services/DeferredCalls.h"

namespace platform {

bool AdSlot::Open(Finished onEnd) {
  if (state_->busy) {
    Log::Warning("An ad is already showing; the new request ends without one");
    Refuse(std::move(onEnd));
    return false;
  }
  state_->busy = true;
  state_->onEnd = std::move(onEnd);
  return true;
}

void AdSlot::Close(bool result) {
  if (!state_->busy || state_->closing) return;
  state_->closing = true;
  DeferredCalls::Post([state = state_, result] {
    // Takes the callback out and resets the state before running it, so the callback can open the
    // next ad.
    Finished onEnd = std::move(state->onEnd);
    *state = State{};
    if (onEnd) onEnd(result);
  });
}

void AdSlot::Refuse(Finished onEnd) {
  if (onEnd) DeferredCalls::Post([onEnd = std::move(onEnd)] { onEnd(false); });
}

}  // namespace platform
