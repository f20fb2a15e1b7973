#pragma once
// InGameParameter<T>: one tunable balance value, bound by name to a member of a live object and
// shown as a row whose centred scrollbar adds up to MaxAddValue or takes up to MaxSubtractValue
// from the default. Tuned values are remembered by name for the whole run and applied again at
// every scene start; a value outside min..max is refused and the member keeps its value.
#include <map>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "tuning/ScrollUIElement.h"
#include "tuning/TunedObject.h"

namespace vendaloo {

// The remembered values and the first-read defaults of members that outlive the scene, by
// VarName + constAddToName; both last for the whole run.
using TunedValues = std::map<std::string, float>;

template <class T>
class InGameParameter {
 public:
  // Content.
  std::string NameToDisplay;
  std::string VarName;
  std::string Key;
  float MaxSubtractValue = 0;
  float MaxAddValue = 0;
  float min = 0;
  float max = 0;

  std::string constAddToName;  // the tab's name, set when the row is inserted
  T defaultValue{};
  T currentValue{};
  TunedObject ComponentContainingField;
  std::vector<TunedObject> ExtraComponentContainingFields;

  // Puts the row into the panel; `addName` (the tab) makes the remembered key unique.
  void InsertUI(ScrollUIElement& row, const std::string& addName);
  // Binds the member of `obj` (when given) and reads its default. `owner` lives as long as the
  // row's listeners may run (the tuning system). The remembered value is applied by Recreate.
  void Init(TunedValues& dict, TunedValues& firstDefaults, TunedObject obj, TunedKind kind,
            platform::Ref<platform::Object> owner);
  // Another object that receives every value.
  void AddComponent(TunedObject obj) { ExtraComponentContainingFields.push_back(std::move(obj)); }
  // Applies the remembered value, if any.
  void TryRecreateValue();
  void OnScrollBarValueChanged(float value);
  // False (and a warning, and the row says so) when `value` lies outside min..max.
  bool SetValue(T value);
  void ResetParameter();
  std::string GetTextValue() const;
  void SetText();

  T DefaultValue() const { return defaultValue; }
  bool TryGetValue(T& value) const;
  std::string RememberedKey() const { return VarName + constAddToName; }
  const ScrollUIElement* Row() const { return scrollUIElement.Get(); }
  bool IsBound() const { return member != nullptr && ComponentContainingField.IsSet(); }

 private:
  T Convert(double value) const;

  TunedValues* currentValuesDict = nullptr;
  platform::Ref<ScrollUIElement> scrollUIElement;
  const TunedMember* member = nullptr;
};

class InGameParameterInt : public InGameParameter<int> {};
class InGameParameterFloat : public InGameParameter<float> {};

// "1.5", "3", "225": the shortest text that reads back as the value.
std::string FormatTunedValue(double value);

}  // namespace vendaloo
