#pragma once
// Typed signal hub: one signal object per class, created on first request.
//
//   class AddBluePrintSignal : public platform::Signal<std::string> {};
//   SignalHub::Get<AddBluePrintSignal>().AddListener([](const std::string& key) { ... }, 0);
//   SignalHub::Get<AddBluePrintSignal>().Dispatch("Pirate");
//
// Lower order numbers are called first, equal orders in the order they were added.
// A listener added during a dispatch is not called by that dispatch; one cleared during a
// dispatch is not called by it any more. Once frames run, a listener that throws is logged and
// the later listeners still run.
//
// A listener that works on a scene object is added with that object as its owner,
//   signal.AddListener(*this, [this](const std::string& key) { Select(key); });
// and is skipped and dropped once the owner is destroyed.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/CallbackGuard.h"
#include "platform/Ref.h"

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

  // For listeners that hold nothing that can die before the signal.
  void AddListener(Listener listener, int order = 0) { Insert(std::nullopt, std::move(listener), order); }
  // Called only while owner lives.
  void AddListener(Ref<Object> owner, Listener listener, int order = 0) {
    Insert(std::move(owner), std::move(listener), order);
  }

  void Dispatch(Args... args) {
    const auto snapshot = listeners_;
    bool orphans = false;
    for (const auto& entry : snapshot) {
      if (entry.slot->removed) continue;
      if (entry.slot->Orphaned()) {
        orphans = true;
        continue;
      }
      CallHandler("Signal", entry.slot->owner ? entry.slot->owner->Get() : nullptr, entry.slot->reported,
                  [&] { entry.slot->listener(args...); });
    }
    if (orphans) DropOrphans();
  }

  void RemoveAllListeners() override {
    for (auto& entry : listeners_) entry.slot->removed = true;
    listeners_.clear();
  }
  size_t listenerCount() const override {
    DropOrphans();
    return listeners_.size();
  }

 private:
  struct Slot {
    Listener listener;
    std::optional<Ref<Object>> owner;  // empty: not tied to an object
    bool removed = false;
    bool reported = false;  // its failure was logged
    bool Orphaned() const { return owner && !*owner; }
  };
  struct Entry {
    int order;
    std::shared_ptr<Slot> slot;  // shared with running dispatches, which skip it once removed
  };

  void Insert(std::optional<Ref<Object>> owner, Listener listener, int order) {
    DropOrphans();
    Entry entry{order, std::make_shared<Slot>(Slot{std::move(listener), std::move(owner)})};
    auto position = std::upper_bound(listeners_.begin(), listeners_.end(), order,
                                     [](int value, const Entry& e) { return value < e.order; });
    listeners_.insert(position, std::move(entry));
  }
  // Entries are bookkeeping, not observable state, so const queries may prune them.
  void DropOrphans() const {
    std::erase_if(listeners_, [](const Entry& entry) { return entry.slot->Orphaned(); });
  }

  mutable std::vector<Entry> listeners_;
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
