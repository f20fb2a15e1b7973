/*
 * Stores typed parameters by name and runs the registered callbacks when triggers fire, bools
 * change or states are entered. Setters write the value first and react only while the component
 * is active and enabled. Otherwise a set trigger keeps its flag and a played state is marked
 * pending, and OnEnable works through both later. Callbacks may call back into the animator, so
 * flags are cleared and functions copied before they run.
 */
#include "platform/animation/Animator.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

Animator::Parameter& Animator::Slot(const std::string& name, Kind kind) {
  auto [entry, added] = parameters_.try_emplace(name);
  if (added) {
    entry->second.kind = kind;
  } else if (entry->second.kind != kind) {
    // One name, one type: a bool set as a trigger is a scene fault worth seeing.
    Log::Warning(Format("Animator parameter {0} changes its type", {name}));
    // Replacing the whole parameter also drops the old value and the trigger count.
    entry->second = Parameter{kind};
  }
  return entry->second;
}

// A name stored under another kind counts as missing, so the getters fall back to false or 0 and
// never create an entry.
const Animator::Parameter* Animator::Find(const std::string& name, Kind kind) const {
  auto found = parameters_.find(name);
  return found != parameters_.end() && found->second.kind == kind ? &found->second : nullptr;
}

void Animator::SetTrigger(const std::string& name) {
  Parameter& trigger = Slot(name, Kind::Trigger);
  trigger.flag = true;
  ++trigger.count;
  if (Reacting()) FireTrigger(name);
}

void Animator::ResetTrigger(const std::string& name) {
  if (auto found = parameters_.find(name); found != parameters_.end() && found->second.kind == Kind::Trigger)
    found->second.flag = false;
}

bool Animator::GetTrigger(const std::string& name) const {
  const Parameter* trigger = Find(name, Kind::Trigger);
  return trigger && trigger->flag;
}

int Animator::TriggerCount(const std::string& name) const {
  const Parameter* trigger = Find(name, Kind::Trigger);
  return trigger ? trigger->count : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
  Parameter& parameter = Slot(name, Kind::Bool);
  // A new slot starts as false, so a first SetBool(name, false) is no change and runs no reaction.
  const bool changed = parameter.flag != value;
  parameter.flag = value;
  // A change made while inactive is only stored; OnEnable does not replay bools.
  if (!changed || !Reacting()) return;
  if (auto reaction = boolReactions_.find(name); reaction != boolReactions_.end()) {
    auto run = reaction->second;  // the reaction may replace itself
    run(*this, value);
  }
}

bool Animator::GetBool(const std::string& name) const {
  const Parameter* parameter = Find(name, Kind::Bool);
  return parameter && parameter->flag;
}

void Animator::SetInteger(const std::string& name, int value) { Slot(name, Kind::Integer).integer = value; }

int Animator::GetInteger(const std::string& name) const {
  const Parameter* parameter = Find(name, Kind::Integer);
  return parameter ? parameter->integer : 0;
}

void Animator::SetFloat(const std::string& name, float value) { Slot(name, Kind::Float).number = value; }

float Animator::GetFloat(const std::string& name) const {
  const Parameter* parameter = Find(name, Kind::Float);
  return parameter ? parameter->number : 0;
}

bool Animator::HasParameter(const std::string& name) const { return parameters_.contains(name); }

void Animator::Play(const std::string& stateName) {
  currentState_ = stateName;
  // Several Play calls while inactive leave one pending entry, for the last state named.
  stateEntryPending_ = true;
  if (Reacting()) EnterState();
}

void Animator::OnTrigger(const std::string& name, Reaction reaction) { triggerReactions_[name] = std::move(reaction); }

void Animator::OnBool(const std::string& name, BoolReaction reaction) { boolReactions_[name] = std::move(reaction); }

void Animator::OnState(const std::string& stateName, Reaction reaction) {
  stateReactions_[stateName] = std::move(reaction);
}

void Animator::TriggerEntersState(const std::string& name) {
  OnTrigger(name, [name](Animator& animator) { animator.Play(name); });
}

void Animator::OnEnable() {
  // The state is entered before the triggers fire, so a trigger that plays another state has the
  // last word. Triggers fire in name order, the order of the map.
  if (stateEntryPending_) EnterState();
  for (auto& [name, parameter] : parameters_)
    if (parameter.kind == Kind::Trigger && parameter.flag) FireTrigger(name);
}

void Animator::FireTrigger(const std::string& name) {
  auto reaction = triggerReactions_.find(name);
  if (reaction == triggerReactions_.end()) return;
  // Cleared only once a reaction is known to exist, and before it runs, so GetTrigger already
  // reads false inside it.
  parameters_[name].flag = false;
  auto run = reaction->second;
  run(*this);
}

void Animator::EnterState() {
  // Cleared first, so that if the reaction deactivates the animator and then calls Play, the new
  // entry stays pending.
  stateEntryPending_ = false;
  auto reaction = stateReactions_.find(currentState_);
  if (reaction == stateReactions_.end()) return;
  auto run = reaction->second;
  run(*this);
}

}  // namespace platform
