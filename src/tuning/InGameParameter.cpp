/*
 * Ties one tunable value to a member of a live object, a scrollbar row and a dictionary of
 * remembered values. InsertUI must come before Init, because the tab's name is part of the key
 * under which Init and SetValue store. Init binds the member and reads the default;
 * TryRecreateValue then brings back an earlier choice. Scrolling, resetting and recreating all end
 * in SetValue, the one place that checks the range and writes to the objects.
 */
#include "tuning/InGameParameter.h"

#include <algorithm>
#include <cmath>

#include "model/Stat.h"
#include "platform/Log.h"
#include "platform/StdCompat.h"
#include "platform/ui/Button.h"

namespace vendaloo {

// Narrowed to float first, so that 0.1f prints as 0.1 and not with the extra digits it has as a
// double.
std::string FormatTunedValue(double value) { return platform::ShortestText(static_cast<float>(value)); }

template <class T>
T InGameParameter<T>::Convert(double value) const {
  if constexpr (std::is_integral_v<T>) {
    return TruncateToInt(value);
  } else {
    return static_cast<T>(value);
  }
}

template <class T>
void InGameParameter<T>::InsertUI(ScrollUIElement& row, const std::string& addName) {
  scrollUIElement = platform::Ref<ScrollUIElement>(&row);
  constAddToName = addName;
  SetText();
}

template <class T>
void InGameParameter<T>::Init(TunedValues& dict, TunedValues& firstDefaults, TunedObject obj, TunedKind kind,
                              platform::Ref<platform::Object> owner) {
  // An unset object leaves an earlier binding in place.
  if (obj.IsSet()) ComponentContainingField = std::move(obj);
  currentValuesDict = &dict;
  member = FindTunedMember(kind, VarName);
  if (scrollUIElement) {
    // Old listeners go first, so a repeated Init does not make one movement or click act twice.
    // The new ones capture this, so the parameter must not move in memory afterwards.
    scrollUIElement->UnSubscribeOnChange();
    if (platform::Button* reset = scrollUIElement->ResetBtn.Get()) {
      reset->onClick.RemoveAllListeners();
      reset->onClick.AddListener(owner, [this] { ResetParameter(); });
    }
    scrollUIElement->SubscribeOnChange(owner, [this](float v) { OnScrollBarValueChanged(v); });
  }
  if (member && ComponentContainingField.IsSet()) {
    double read = member->get(ComponentContainingField);
    // A member that outlives the scene holds the tuned value after a restart; its default is
    // the value it had the first time it was read, so Reset and the range stay where they were.
    if (ComponentContainingField.OutlivesScene()) {
      // try_emplace keeps an existing entry: if the first read gave 10 and the member now holds a
      // tuned 12, the default is still 10.
      const auto [first, inserted] = firstDefaults.try_emplace(RememberedKey(), static_cast<float>(read));
      read = first->second;
    }
    defaultValue = currentValue = Convert(read);
  }
  SetText();
}

// Goes through SetValue, so a remembered value is checked against the range again. With nothing
// remembered, the member keeps what it has.
template <class T>
void InGameParameter<T>::TryRecreateValue() {
  if (!currentValuesDict) return;
  const auto found = currentValuesDict->find(RememberedKey());
  if (found == currentValuesDict->end()) return;
  SetValue(Convert(found->second));
}

template <class T>
void InGameParameter<T>::OnScrollBarValueChanged(float v) {
  // The centre, 0.5, means the default, and only one of the two shares is ever above zero. With
  // default 10, MaxAddValue 4 and MaxSubtractValue 6, v = 0.75 gives up 0.5 and the value 12,
  // while v = 0.25 gives down 0.5 and the value 7.
  const float up = std::clamp((v - 0.5f) * 2, 0.0f, 1.0f);
  const float down = std::clamp(v < 0.5f ? 1 - 2 * v : 0.0f, 0.0f, 1.0f);
  const double add = static_cast<double>(MaxAddValue) * up;
  const double sub = static_cast<double>(MaxSubtractValue) * down;
  SetValue(Convert(static_cast<double>(defaultValue) + add - sub));
}

template <class T>
bool InGameParameter<T>::SetValue(T value) {
  const double asNumber = static_cast<double>(value);
  // Both limits are themselves allowed. A refusal returns before the member, the extras and the
  // remembered value are touched.
  if (asNumber < min || asNumber > max) {
    const bool low = asNumber < min;
    const std::string refusal = NameToDisplay + ": " + FormatTunedValue(asNumber) + " refused (" +
                                (low ? "min " : "max ") + FormatTunedValue(low ? min : max) + ")";
    platform::Log::Warning(refusal);
    if (scrollUIElement) scrollUIElement->SetTxt(refusal);
    return false;
  }
  currentValue = value;
  if (member) {
    if (ComponentContainingField.IsSet()) member->set(ComponentContainingField, asNumber);
    for (TunedObject& extra : ExtraComponentContainingFields) member->set(extra, asNumber);
  }
  // Stored even when no object is bound, as long as Init has supplied the dictionary.
  if (currentValuesDict) (*currentValuesDict)[RememberedKey()] = static_cast<float>(currentValue);
  SetText();
  return true;
}

template <class T>
void InGameParameter<T>::ResetParameter() {
  // The row goes back to the centre and lets go of the parameter until the next scene start.
  if (scrollUIElement) scrollUIElement->UnSubscribeOnChange();
  // This also stores the default as the remembered value, so the next scene start does not bring
  // the tuned one back.
  SetValue(defaultValue);
}

template <class T>
std::string InGameParameter<T>::GetTextValue() const {
  return NameToDisplay + ": " + FormatTunedValue(static_cast<double>(currentValue));
}

template <class T>
void InGameParameter<T>::SetText() {
  if (!scrollUIElement) return;
  if (!ComponentContainingField.IsSet()) {
    scrollUIElement->SetTxt(NameToDisplay + ": no fighter");
    return;
  }
  scrollUIElement->SetTxt(GetTextValue());
}

// Reads the member itself, not currentValue, so it also sees changes made elsewhere.
template <class T>
bool InGameParameter<T>::TryGetValue(T& value) const {
  if (!IsBound()) return false;
  value = Convert(member->get(ComponentContainingField));
  return true;
}

// The member templates are defined in this source file, so any further T needs its own line here
// to link.
template class InGameParameter<int>;
template class InGameParameter<float>;

}  // namespace vendaloo
