#pragma once
// The start-up content check. Every content file under assets/ registers one check here, next to
// the code that reads it; RegisterGameScene registers them, and the app runs CheckContent() once,
// before the first scene load. A broken file then stops the game with one clear message (file,
// entry, what is wrong): the window shows it on a panel, a headless run prints it and exits
// non-zero, and nothing is loaded or saved.
//
// Registering a file:
//
//   RegisterContentFile("details/Sets.json", [](const ContentNode& root) {
//     for (const ContentNode& set : root.At("player").Items())
//       if (set.Items().empty()) set.Fail("an empty set");
//   });
//
// The checker reads and parses the file (broken JSON is reported with line and column); the check
// walks it with ContentNode, whose reads fail with the JSON path of the entry ("sets[2].name").
#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace vendaloo {

// What is wrong with a content file; `entry` is the JSON path inside it, empty for the whole file.
struct ContentProblem {
  std::string file;
  std::string entry;
  std::string message;

  // "details/Sets.json: sets[2].name: expected a string".
  std::string Text() const;
};

// Thrown by a check; the checker adds the file.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string entry, const std::string& message);
  const std::string& entry() const { return entry_; }

 private:
  std::string entry_;
};

// A JSON value with its path from the root of its file.
class ContentNode {
 public:
  ContentNode(const platform::json::Json& json, std::string path) : json_(&json), path_(std::move(path)) {}

  const platform::json::Json& json() const { return *json_; }
  const std::string& path() const { return path_; }

  // The field `key` of this object; fails when this is not an object or the field is absent.
  ContentNode At(const std::string& key) const;
  // The field `key`, or nothing when absent; fails when this is not an object.
  std::optional<ContentNode> Find(const std::string& key) const;
  // The field `key` without looking it up (for walking an object's own items).
  ContentNode Member(const std::string& key) const;
  // The elements of this array; fails when it is not one.
  std::vector<ContentNode> Items() const;

  std::string String() const;
  float Number() const;
  int Integer() const;
  bool Bool() const;
  glm::vec3 Vec3() const;  // [x, y, z], or [x, y] with z 0

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  const platform::json::Json* json_;
  std::string path_;
};

using ContentCheck = std::function<void(const ContentNode& root)>;

// One check per file, path relative to the assets directory; registering a file again replaces
// its check (the scene's registration runs once per scene setup).
void RegisterContentFile(const std::string& file, ContentCheck check);
// Runs every registered check in registration order; the first problem, or nothing.
std::optional<ContentProblem> CheckContent();
// Parses one text as the named file would be: broken JSON gives its line and column.
std::optional<ContentProblem> CheckContentText(const std::string& file, const std::string& text,
                                               const ContentCheck& check);

// Fails at the path of the first field of `record` whose JSON value has the wrong type (a record
// read with platform::json would silently keep its default there). Absent fields are fine.
template <class T>
void CheckRecordTypes(const ContentNode& node, T& record);

namespace content_detail {

template <class T>
void CheckValue(const ContentNode& node, T& value);

struct TypeChecker {
  const ContentNode& node;
  template <class T>
  void operator()(const char* key, T& value) {
    if (auto field = node.Find(key)) CheckValue(*field, value);
  }
};

template <class T>
void CheckValue(const ContentNode& node, T& value) {
  using platform::json::Record;
  const auto& json = node.json();
  if constexpr (Record<T>) {
    CheckRecordTypes(node, value);
  } else if constexpr (requires {
                         typename T::key_type;
                         typename T::mapped_type;
                       }) {
    if (!json.is_object()) node.Fail("expected an object");
    for (const auto& [key, item] : json.items()) {
      (void)item;
      typename T::mapped_type element{};
      CheckValue(node.Member(key), element);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    node.String();
  } else if constexpr (requires {
                         typename T::value_type;
                         typename T::allocator_type;
                       }) {
    for (const ContentNode& item : node.Items()) {
      typename T::value_type element{};
      CheckValue(item, element);
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    node.Bool();
  } else if constexpr (std::is_integral_v<T>) {
    node.Integer();
  } else if constexpr (std::is_arithmetic_v<T>) {
    node.Number();
  } else {
    try {
      (void)json.template get<T>();
    } catch (const nlohmann::json::exception&) {
      node.Fail("a value of the wrong type");
    }
  }
}

}  // namespace content_detail

template <class T>
void CheckRecordTypes(const ContentNode& node, T& record) {
  if (!node.json().is_object()) node.Fail("expected an object");
  content_detail::TypeChecker checker{node};
  record.Fields(checker);
}

}  // namespace vendaloo
