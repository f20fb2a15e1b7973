#pragma once
// Enumeration names. An enumeration takes part by declaring, next to itself,
//   constexpr std::span<const tovarn::EnumName<E>> EnumNames(E) { return table; }
// which GetName finds by argument-dependent lookup.
#include <span>
#include <string>
#include <type_traits>

namespace tovarn {

template <class E>
struct EnumName {
  E value;
  const char* name;
};

struct FramerokExtensions {
  // The declared name of a value; a value without a name reads as its number.
  template <class E>
  requires std::is_enum_v<E>
  static std::string GetName(E value) {
    for (const auto& entry : EnumNames(value))
      if (entry.value == value) return entry.name;
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
  }

  // The value declared under a name, or false when no value has that name.
  template <class E>
  requires std::is_enum_v<E>
  static bool TryParse(const std::string& name, E& value) {
    for (const auto& entry : EnumNames(E{}))
      if (name == entry.name) {
        value = entry.value;
        return true;
      }
    return false;
  }
};

}  // namespace tovarn
