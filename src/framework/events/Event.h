#pragma once
// Event<Args...>: a multicast event. Handlers run in the order they were added; a handler
// added or removed while the event is being raised takes effect from the next raising.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tovarn {

// Identifies one added handler, for Remove.
using EventHandlerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventHandlerId Add(Handler handler) {
    const EventHandlerId id = ++lastId_;
    handlers_.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return id;
  }
  void Remove(EventHandlerId id) {
    std::erase_if(handlers_, [id](const Entry& entry) { return entry.id == id; });
  }
  void Clear() { handlers_.clear(); }

  bool HasHandlers() const { return !handlers_.empty(); }
  size_t handlerCount() const { return handlers_.size(); }
  explicit operator bool() const { return HasHandlers(); }

  void Invoke(Args... args) const {
    const auto snapshot = handlers_;
    for (const Entry& entry : snapshot) (*entry.handler)(args...);
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    EventHandlerId id;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Entry> handlers_;
  EventHandlerId lastId_ = 0;
};

}  // namespace tovarn
