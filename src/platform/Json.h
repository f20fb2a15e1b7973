#pragma once
// Records as JSON. A record lists its fields once, in declaration order:
//
//   struct Coins { int money = 0; std::vector<std::string> owned;
//     template <class V> void Fields(V& v) { v("money", money); v("owned", owned); } };
//
// ToJson writes every field in that order; Override reads back only the fields present,
// keeping the current value of any field the text lacks.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/StdCompat.h"

namespace platform::json {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires(T& record, struct Writer& writer) {
  record.Fields(writer);
};

// A stored value that could not be read: the path of its field ("stats.money", "levels[2]")
// and why. The field keeps the value it had.
struct ReadProblem {
  std::string field;
  std::string reason;
};
using ReadProblems = std::vector<ReadProblem>;

template <class T>
Json ToJson(const T& value);
template <class T>
void Override(const Json& source, T& target, const std::string& path, ReadProblems& problems);
template <class T>
void Override(const Json& source, T& target) {
  ReadProblems ignored;
  Override(source, target, "", ignored);
}

struct Writer {
  Json& out;
  template <class T>
  void operator()(const char* key, const T& value) {
    out[key] = ToJson(value);
  }
};

struct Reader {
  const Json& in;
  const std::string& path;
  ReadProblems& problems;
  template <class T>
  void operator()(const char* key, T& value) {
    auto found = in.find(key);
    if (found != in.end()) Override(*found, value, path.empty() ? key : path + "." + key, problems);
  }
};

// A number read into an arithmetic field only when the field can hold it exactly: no wrapped
// integers, no fractions in an integer, nothing beyond a float's range, nothing non-finite.
template <class T>
bool ReadNumber(const Json& source, T& target) {
  if (!source.is_number()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    const double value = source.template get<double>();
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    target = static_cast<T>(value);
    return true;
  } else {
    if (source.is_number_unsigned()) {
      const auto value = source.template get<std::uint64_t>();
      if (!std::in_range<T>(value)) return false;
      target = static_cast<T>(value);
      return true;
    }
    if (source.is_number_integer()) {
      const auto value = source.template get<std::int64_t>();
      if (!std::in_range<T>(value)) return false;
      target = static_cast<T>(value);
      return true;
    }
    const double value = source.template get<double>();
    // 2^digits is the first integer above the type's maximum and exact as a double.
    if (!std::isfinite(value) || value != std::trunc(value) ||
        value < static_cast<double>(std::numeric_limits<T>::lowest()) ||
        value >= std::ldexp(1.0, std::numeric_limits<T>::digits))
      return false;
    target = static_cast<T>(value);
    return true;
  }
}

// A float is written with the fewest digits that read back as the same float ("0.1", not
// the "0.10000000149011612" of its exact double value).
inline Json FloatToJson(float value) { return Json(ShortestDecimal(value)); }

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return FloatToJson(value);
  } else if constexpr (Record<T>) {
    Json out = Json::object();
    Writer writer{out};
    const_cast<T&>(value).Fields(writer);
    return out;
  } else if constexpr (requires {
                         typename T::key_type;
                         typename T::mapped_type;
                       }) {
    Json out = Json::object();
    for (const auto& [key, item] : value) out[key] = ToJson(item);
    return out;
  } else if constexpr (requires {
                         typename T::value_type;
                         typename T::allocator_type;
                       } &&
                       !std::is_same_v<T, std::string>) {
    Json out = Json::array();
    for (const auto& item : value) out.push_back(ToJson(item));
    return out;
  } else {
    return Json(value);
  }
}

template <class T>
void Override(const Json& source, T& target, const std::string& path, ReadProblems& problems) {
  const auto refuse = [&](const char* reason) { problems.push_back({path, reason}); };
  if constexpr (Record<T>) {
    if (!source.is_object()) return refuse("not an object");
    Reader reader{source, path, problems};
    target.Fields(reader);
  } else if constexpr (requires {
                         typename T::key_type;
                         typename T::mapped_type;
                       }) {
    if (!source.is_object()) return refuse("not an object");
    target.clear();
    for (const auto& [key, item] : source.items()) {
      typename T::mapped_type element{};
      Override(item, element, path + "." + key, problems);
      target.emplace(key, std::move(element));
    }
  } else if constexpr (requires {
                         typename T::value_type;
                         typename T::allocator_type;
                       } &&
                       !std::is_same_v<T, std::string>) {
    if (!source.is_array()) return refuse("not a list");
    target.clear();
    for (const auto& item : source) {
      typename T::value_type element{};
      Override(item, element, path + "[" + std::to_string(target.size()) + "]", problems);
      target.push_back(std::move(element));
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!source.is_boolean()) return refuse("not true or false");
    target = source.template get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!ReadNumber(source, number)) return refuse("not a whole number in range");
    target = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    if (!ReadNumber(source, target)) return refuse("not a whole number in range");
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!ReadNumber(source, target)) return refuse("not a finite number in range");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!source.is_string()) return refuse("not a text");
    target = source.template get<std::string>();
  } else {
    try {
      target = source.template get<T>();
    } catch (const nlohmann::json::exception&) {
      refuse("of the wrong type");
    }
  }
}

// Compact text, fields in declaration order.
template <class T>
std::string ToText(const T& record) {
  return ToJson(record).dump();
}

// Overrides the record from text; false (record untouched) if the text is not JSON. Values
// that cannot be read keep their field as it was and are listed in `problems`.
template <class T>
bool OverrideFromText(const std::string& text, T& record, ReadProblems& problems) {
  Json parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return false;
  Override(parsed, record, "", problems);
  return true;
}
template <class T>
bool OverrideFromText(const std::string& text, T& record) {
  ReadProblems ignored;
  return OverrideFromText(text, record, ignored);
}

}  // namespace platform::json
