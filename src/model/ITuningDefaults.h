#pragma once
// ITuningDefaults: the default values of the tuning panel's parameters, by key, for the stat
// registry's base values. Injected, so the registry does not depend on the panel.
#include <string>

namespace vendaloo {

class ITuningDefaults {
 public:
  virtual ~ITuningDefaults() = default;
  // The default of the float parameter registered under `key`; false and 0 when there is none.
  virtual bool TryGetFloatDefaultValue(const std::string& key, float& value) const = 0;
  virtual bool TryGetIntDefaultValue(const std::string& key, int& value) const = 0;
};

}  // namespace vendaloo
