#pragma once
// Typed signal hub: one signal object per class, created on first request.
//
//   class AddBluePrintSignal : public platform::Signal<std::string> {};
//   SignalHub::Get<AddBluePrintSignal>().AddListener([](const std::string& key) { ... }, 0);
//   SignalHub::Get<AddBluePrintSignal>().Dispatch("Pirate");
//
// Lower order numbers are called first, equal orders in the order they were added.
// A listener added during a dispatch is not called by that dispatch; one cleared during a
// dispatch is not called by it any more.
#include <algorithm>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class SignalBase {
 public:
  virtual ~SignalBase() = default;
  virtual void RemoveAllListeners() = 0;
  virtual size_t listenerCount() const = 0;
};

template <class... Args>
class Signal : public SignalBase {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener, int order = 0) {
    Entry entry{order, std::make_shared<Slot>(Slot{std::move(listener)})};
    auto position = std::upper_bound(listeners_.begin(), listeners_.end(), order,
                                     [](int value, const Entry& e) { return value < e.order; });
    listeners_.insert(position, std::move(entry));
  }

  void Dispatch(Args... args) {
    const auto snapshot = listeners_;
    for (const auto& entry : snapshot)
      if (!entry.slot->removed) entry.slot->listener(args...);
  }

  void RemoveAllListeners() override {
    for (auto& entry : listeners_) entry.slot->removed = true;
    listeners_.clear();
  }
  size_t listenerCount() const override { return listeners_.size(); }

 private:
  struct Slot {
    Listener listener;
    bool removed = false;
  };
  struct Entry {
    int order;
    std::shared_ptr<Slot> slot;  // shared with running dispatches, which skip it once removed
  };
  std::vector<Entry> listeners_;
};

class SignalHub {
 public:
  template <class S>
  static S& Get() {
    auto& slot = Signals()[typeid(S)];
    if (!slot) slot = std::make_unique<S>();
    return static_cast<S&>(*slot);
  }
  template <class S>
  static void Clear() {
    Get<S>().RemoveAllListeners();
  }
  // Drops every listener; signal objects stay, so records holding them stay valid.
  static void ClearAll() {
    for (auto& [type, signal] : Signals()) signal->RemoveAllListeners();
  }

 private:
  static std::unordered_map<std::type_index, std::unique_ptr<SignalBase>>& Signals() {
    static std::unordered_map<std::type_index, std::unique_ptr<SignalBase>> signals;
    return signals;
  }
};

}  // namespace platform
