#pragma once
// Records as JSON. A record lists its fields once, in declaration order:
//
//   struct Coins { int money = 0; std::vector<std::string> owned;
//     template <class V> void Fields(V& v) { v("money", money); v("owned", owned); } };
//
// ToJson writes every field in that order; Override reads back only the fields present,
// keeping the current value of any field the text lacks.
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform::json {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires(T& record, struct Writer& writer) {
  record.Fields(writer);
};

template <class T>
Json ToJson(const T& value);
template <class T>
void Override(const Json& source, T& target);

struct Writer {
  Json& out;
  template <class T>
  void operator()(const char* key, const T& value) {
    out[key] = ToJson(value);
  }
};

struct Reader {
  const Json& in;
  template <class T>
  void operator()(const char* key, T& value) {
    auto found = in.find(key);
    if (found != in.end()) Override(*found, value);
  }
};

// A float is written with the fewest digits that read back as the same float ("0.1", not
// the "0.10000000149011612" of its exact double value).
inline Json FloatToJson(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return Json(shortest);
}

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
void Override(const Json& source, T& target) {
  if constexpr (Record<T>) {
    if (!source.is_object()) return;
    Reader reader{source};
    target.Fields(reader);
  } else if constexpr (requires {
                         typename T::key_type;
                         typename T::mapped_type;
                       }) {
    if (!source.is_object()) return;
    target.clear();
    for (const auto& [key, item] : source.items()) {
      typename T::mapped_type element{};
      Override(item, element);
      target.emplace(key, std::move(element));
    }
  } else if constexpr (requires {
                         typename T::value_type;
                         typename T::allocator_type;
                       } &&
                       !std::is_same_v<T, std::string>) {
    if (!source.is_array()) return;
    target.clear();
    for (const auto& item : source) {
      typename T::value_type element{};
      Override(item, element);
      target.push_back(std::move(element));
    }
  } else {
    // A value of the wrong type keeps the field as it was.
    try {
      target = source.template get<T>();
    } catch (const nlohmann::json::exception&) {
    }
  }
}

// Compact text, fields in declaration order.
template <class T>
std::string ToText(const T& record) {
  return ToJson(record).dump();
}

// Overrides the record from text; false (record untouched) if the text is not JSON.
template <class T>
bool OverrideFromText(const std::string& text, T& record) {
  Json parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return false;
  Override(parsed, record);
  return true;
}

}  // namespace platform::json
