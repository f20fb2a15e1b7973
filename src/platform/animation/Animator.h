#pragma once
// Animator: named parameters (trigger, bool, int, float) and named states, with the visual
// reactions defined in code instead of an authored state graph.
//
//   animator.OnTrigger("Show", [](Animator& a) { a.Play("Shown"); });
//   animator.OnState("Shown", [](Animator& a) { Tween::LocalMoveY(a.transform(), 0, 0.3f); });
//   animator.OnBool("IfShake", [](Animator& a, bool on) { ... });
//
// A trigger with a reaction is consumed by it; one without stays set until ResetTrigger, so a
// test can read what was asked. Reactions run at once when the animator is active and enabled;
// otherwise the pending triggers and the current state are applied when it becomes active.
#include <functional>
#include <map>
#include <string>

#include "platform/Component.h"

namespace platform {

class Animator : public Component {
 public:
  using Reaction = std::function<void(Animator&)>;
  using BoolReaction = std::function<void(Animator&, bool)>;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetTrigger(const std::string& name) const;   // set and not yet consumed
  int TriggerCount(const std::string& name) const;  // times set since creation

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  bool HasParameter(const std::string& name) const;

  // Enters a state (again, if it is current); its reaction runs on entry.
  void Play(const std::string& stateName);
  const std::string& currentState() const { return currentState_; }
  bool IsInState(const std::string& stateName) const { return currentState_ == stateName; }

  void OnTrigger(const std::string& name, Reaction reaction);
  void OnBool(const std::string& name, BoolReaction reaction);
  void OnState(const std::string& stateName, Reaction reaction);
  // Shorthand for a trigger that enters the state of the same name.
  void TriggerEntersState(const std::string& name);

  void OnEnable() override;

 private:
  enum class Kind { Trigger, Bool, Integer, Float };
  struct Parameter {
    Kind kind = Kind::Trigger;
    bool flag = false;  // trigger pending, or the bool
    int integer = 0;
    float number = 0;
    int count = 0;
  };

  Parameter& Slot(const std::string& name, Kind kind);
  const Parameter* Find(const std::string& name, Kind kind) const;
  bool Reacting() const { return isActiveAndEnabled(); }
  void FireTrigger(const std::string& name);
  void EnterState();

  std::map<std::string, Parameter> parameters_;
  std::map<std::string, Reaction> triggerReactions_;
  std::map<std::string, BoolReaction> boolReactions_;
  std::map<std::string, Reaction> stateReactions_;
  std::string currentState_;
  bool stateEntryPending_ = false;
};

}  // namespace platform
