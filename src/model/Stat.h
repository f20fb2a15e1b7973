#pragma once
// Stat<T>: a player stat, a base value times the product of its multiplicative modifiers.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vendaloo {

template <class T>
class Stat {
 public:
  explicit Stat(T baseValue) : baseValue(baseValue) {}
  virtual ~Stat() = default;

  void AddModifier(float newModifier) {
    modifiers.push_back(newModifier);
    UpdateCurrentValue();
  }
  // Takes off the first modifier exactly equal to `newModifier`; none equal leaves the list as it was.
  void RemoveModifier(float newModifier) {
    const auto found = std::find(modifiers.begin(), modifiers.end(), newModifier);
    if (found != modifiers.end()) modifiers.erase(found);
    UpdateCurrentValue();
  }
  virtual void UpdateCurrentValue() {
    overAllModifier = 1;
    for (float modifier : modifiers) overAllModifier *= modifier;
  }
  virtual T GetCurrentValue() const = 0;

  std::vector<float> modifiers;  // in order of addition, duplicates allowed
  float overAllModifier = 1;     // the product of the modifiers
  T baseValue;
  std::string key;
};

class StatFloat : public Stat<float> {
 public:
  using Stat::Stat;
  float GetCurrentValue() const override { return baseValue * overAllModifier; }
};

// Truncates `value` toward zero, held inside the int range so a huge product cannot overflow.
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(value), kLow, kHigh));
}

class StatInt : public Stat<int> {
 public:
  using Stat::Stat;
  int GetCurrentValue() const override {
    // In float, as the modifiers are: 1.4f x 100 rounds to 140, where double arithmetic gives 139.99.
    return TruncateToInt(static_cast<double>(overAllModifier * static_cast<float>(baseValue)));
  }
};

}  // namespace vendaloo
