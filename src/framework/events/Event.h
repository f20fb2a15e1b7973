#pragma once
// Event<Args...>: a multicast event. Handlers run in the order they were added; a handler
// added or removed while the event is being raised takes effect from the next raising.
// Once frames run, a handler that throws is logged and the later handlers still run.
//
// A handler that works on a scene object is added with that object as its owner:
//   events.OnInkOver.Add(*this, [this] { ProhibitDraw(); });
// Once the owner is destroyed the handler is skipped and its entry dropped, so an event that
// outlives its listeners never calls into freed memory.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/CallbackGuard.h"
#include "platform/Ref.h"

namespace tovarn {

// Identifies one added handler, for Remove.
using EventHandlerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // For handlers that hold nothing that can die before the event.
  EventHandlerId Add(Handler handler) { return Insert(std::nullopt, std::move(handler)); }
  // Called only while owner lives.
  EventHandlerId Add(platform::Ref<platform::Object> owner, Handler handler) {
    return Insert(std::move(owner), std::move(handler));
  }
  void Remove(EventHandlerId id) {
    std::erase_if(handlers_, [id](const Entry& entry) { return entry.id == id; });
  }
  void Clear() { handlers_.clear(); }

  bool HasHandlers() const {
    DropOrphans();
    return !handlers_.empty();
  }
  size_t handlerCount() const {
    DropOrphans();
    return handlers_.size();
  }
  explicit operator bool() const { return HasHandlers(); }

  void Invoke(Args... args) const {
    const auto snapshot = handlers_;
    bool orphans = false;
    for (const Entry& entry : snapshot) {
      if (entry.Orphaned()) {
        orphans = true;
        continue;
      }
      platform::CallHandler("Event", entry.owner ? entry.owner->Get() : nullptr, entry.state->reported,
                            [&] { entry.state->handler(args...); });
    }
    if (orphans) DropOrphans();
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

 private:
  struct State {
    Handler handler;
    bool reported = false;  // its failure was logged
  };
  struct Entry {
    EventHandlerId id;
    std::shared_ptr<State> state;                          // shared with running raisings
    std::optional<platform::Ref<platform::Object>> owner;  // empty: not tied to an object
    bool Orphaned() const { return owner && !*owner; }
  };

  EventHandlerId Insert(std::optional<platform::Ref<platform::Object>> owner, Handler handler) {
    DropOrphans();
    const EventHandlerId id = ++lastId_;
    handlers_.push_back({id, std::make_shared<State>(State{std::move(handler)}), std::move(owner)});
    return id;
  }
  // Entries are bookkeeping, not observable state, so const queries may prune them.
  void DropOrphans() const {
    std::erase_if(handlers_, [](const Entry& entry) { return entry.Orphaned(); });
  }

  mutable std::vector<Entry> handlers_;
  EventHandlerId lastId_ = 0;
};

}  // namespace tovarn
