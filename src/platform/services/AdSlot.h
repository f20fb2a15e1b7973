#pragma once
// AdSlot: the one full-screen ad place shared by rewarded videos and interstitials. It keeps
// the caller's callback while an ad shows and hands the outcome over through DeferredCalls;
// the slot is free again only once the outcome has been delivered, so two ads never overlap.
// Copies share one slot.
#include <functional>
#include <memory>

namespace platform {

class AdSlot {
 public:
  using Finished = std::function<void(bool)>;

  bool busy() const { return state_->busy; }
  // Takes the slot for an ad; when it is taken, `onEnd` gets false on the next frame instead.
  bool Open(Finished onEnd);
  // Ends the showing ad; its callback gets `result` on the next frame.
  void Close(bool result);
  // Refuses a request without touching the slot.
  static void Refuse(Finished onEnd);

 private:
  struct State {
    bool busy = false;
    bool closing = false;
    Finished onEnd;
  };
  // Shared with the pending delivery, which may outlive the SDK that owns the slot.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
