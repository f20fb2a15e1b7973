#pragma once
// FSMProcessor<TKey, TState>: a finite state machine over keyed states, refusing the
// transitions that the current state does not list.
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/states/RoutineHost.h"
#include "framework/utilities/FramerokExtensions.h"
#include "platform/Log.h"
#include "platform/Routine.h"

namespace tovarn {

template <class TKey, class TState>
class FSMProcessor {
 public:
  // A duplicate key is an error.
  void AddState(TKey key, std::shared_ptr<TState> state, std::vector<TKey> allowedTransitions) {
    if (states.contains(key)) throw std::invalid_argument("A state with the same key was already added: " + Name(key));
    states.emplace(key, state);
    order.push_back(std::move(state));
    AddTransition(key, std::move(allowedTransitions));
  }
  void AddTransition(TKey key, std::vector<TKey> allowedTransitions) {
    if (allowedTransition.contains(key))
      throw std::invalid_argument("Transitions with the same key were already added: " + Name(key));
    allowedTransition.emplace(key, std::move(allowedTransitions));
  }

  // Only while no state is current.
  void SetState(TKey key) {
    if (current) return;
    MakeCurrent(key);
  }

  // False, with the error logged, when the current state does not allow the transition.
  bool ChangeState(TKey key) {
    auto allowed = allowedTransition.find(currentStateKey);
    if (allowed != allowedTransition.end() && !Contains(allowed->second, key)) {
      platform::Log::Error(
          platform::Format("Not allowed transition from {0} to {1}!", {Name(currentStateKey), Name(key)}));
      return false;
    }
    MakeCurrent(key);
    return true;
  }
  // After `delay` seconds of game time, without blocking.
  platform::RoutineHandle ChangeState(TKey key, float delay) { return RoutineHost::Run(ChangeLater(key, delay)); }

  TState* State() const { return current.get(); }
  TKey CurrentStateKey() const { return currentStateKey; }
  // A key without a state is an error.
  TState& GetState(TKey key) const {
    auto found = states.find(key);
    if (found == states.end()) throw std::out_of_range("No state with the key " + Name(key));
    return *found->second;
  }
  // In the order of adding.
  const std::vector<std::shared_ptr<TState>>& GetAllStates() const { return order; }

 private:
  static std::string Name(TKey key) {
    if constexpr (std::is_enum_v<TKey>) {
      return FramerokExtensions::GetName(key);
    } else {
      return std::to_string(key);
    }
  }
  static bool Contains(const std::vector<TKey>& keys, TKey key) {
    for (TKey candidate : keys)
      if (candidate == key) return true;
    return false;
  }
  void MakeCurrent(TKey key) {
    auto found = states.find(key);
    if (found == states.end()) throw std::out_of_range("No state with the key " + Name(key));
    current = found->second;
    currentStateKey = key;
  }
  platform::Routine ChangeLater(TKey key, float delay) {
    co_await platform::WaitSeconds(delay);
    ChangeState(key);
  }

  std::shared_ptr<TState> current;
  TKey currentStateKey{};
  std::map<TKey, std::shared_ptr<TState>> states;
  std::map<TKey, std::vector<TKey>> allowedTransition;
  std::vector<std::shared_ptr<TState>> order;
};

}  // namespace tovarn
