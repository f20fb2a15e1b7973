#pragma once
// SaveExtension: records stored as compact JSON text in the preferences store, one key a record.
#include <string>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace tovarn {

struct SaveExtension {
  // Replaces the text under `id` with the whole record.
  template <class T>
  static void Save(const T& value, const std::string& id) {
    platform::Prefs::SetString(id, platform::json::ToText(value));
  }

  // A new record read from the text under `id`, or `defaultValue` when there is none.
  template <class T>
  static T Load(const std::string& id, T defaultValue) {
    if (!platform::Prefs::HasKey(id)) return defaultValue;
    T loaded{};
    ReadInto(id, loaded);
    return loaded;
  }

  // Overwrites the fields of `value` that the text under `id` names; the others keep their values.
  template <class T>
  static T& Override(const std::string& id, T& value) {
    if (platform::Prefs::HasKey(id)) ReadInto(id, value);
    return value;
  }

 private:
  template <class T>
  static void ReadInto(const std::string& id, T& value) {
    if (!platform::json::OverrideFromText(platform::Prefs::GetString(id), value))
      platform::Log::Error("The record stored under \"" + id + "\" is not JSON; its fields keep their defaults");
  }
};

}  // namespace tovarn
