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
  // A record that cannot be read whole is copied aside under "<id>.broken" before the game
  // writes anything over it; the fields that could not be read keep their defaults.
  template <class T>
  static void ReadInto(const std::string& id, T& value) {
    const std::string text = platform::Prefs::GetString(id);
    platform::json::ReadProblems problems;
    if (!platform::json::OverrideFromText(text, value, problems)) {
      KeepAside(id, text);
      platform::Log::Error("The record stored under \"" + id + "\" is not JSON; kept it as \"" + id +
                           ".broken\" and its fields keep their defaults");
      return;
    }
    if (problems.empty()) return;
    KeepAside(id, text);
    for (const auto& problem : problems)
      platform::Log::Error(
          "The record stored under \"" + id +
          "\": " + (problem.field.empty() ? std::string("the record") : "field \"" + problem.field + "\"") + " is " +
          problem.reason + "; it keeps its default (the stored text is kept as \"" + id + ".broken\")");
  }

  static void KeepAside(const std::string& id, const std::string& text) {
    platform::Prefs::SetString(id + ".broken", text);
  }
};

}  // namespace tovarn
