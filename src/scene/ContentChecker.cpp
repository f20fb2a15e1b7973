/*
 * Keeps a list of content files with their checks and turns what goes wrong in one into a
 * ContentProblem. CheckContent reads a file's text, CheckContentText parses it and hands the root
 * to the check, and the check walks down through ContentNode. Each step down extends the path, so
 * a failed read throws a ContentError that already names its entry, and the catch adds the file.
 * Nodes only point into the parsed JSON, so none may be kept after the check returns.
 */
#include "scene/ContentChecker.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/Resources.h"

namespace vendaloo {

namespace {

using platform::json::Json;

struct Registration {
  std::string file;
  ContentCheck check;
};

// A function-local static is built on first use, so registering works however early it is called.
std::vector<Registration>& Registrations() {
  static std::vector<Registration> registrations;
  return registrations;
}

std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// nlohmann reports the byte after which parsing failed; people read lines and columns.
std::string LineAndColumn(const std::string& text, size_t byte) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The reason nlohmann gives, without its prefix and position ("syntax error while parsing ...").
std::string ParseReason(const std::string& what) {
  const size_t colon = what.find(": ");
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::string ContentProblem::Text() const {
  std::string text = file;
  if (!entry.empty()) text += ": " + entry;
  return text + ": " + message;
}

ContentError::ContentError(std::string entry, const std::string& message)
    : std::runtime_error(message), entry_(std::move(entry)) {}

ContentNode ContentNode::At(const std::string& key) const {
  if (auto found = Find(key)) return *found;
  throw ContentError(Join(path_, key), "missing");
}

std::optional<ContentNode> ContentNode::Find(const std::string& key) const {
  // Without this test a value of the wrong kind would look like an absent field, because
  // nlohmann's find returns end() on anything but an object.
  if (!json_->is_object()) Fail("expected an object");
  auto found = json_->find(key);
  if (found == json_->end()) return std::nullopt;
  return ContentNode(*found, Join(path_, key));
}

// For keys known to exist: at() throws nlohmann's own exception on a missing one, which
// CheckContentText reports without an entry path.
ContentNode ContentNode::Member(const std::string& key) const { return ContentNode(json_->at(key), Join(path_, key)); }

std::vector<ContentNode> ContentNode::Items() const {
  if (!json_->is_array()) Fail("expected an array");
  std::vector<ContentNode> items;
  items.reserve(json_->size());
  for (size_t i = 0; i < json_->size(); ++i) items.emplace_back((*json_)[i], path_ + "[" + std::to_string(i) + "]");
  return items;
}

std::string ContentNode::String() const {
  if (!json_->is_string()) Fail("expected a string");
  return json_->get<std::string>();
}

float ContentNode::Number() const {
  if (!json_->is_number()) Fail("expected a number");
  return json_->get<float>();
}

int ContentNode::Integer() const {
  if (!json_->is_number()) Fail("expected a whole number");
  // Read as a double so that the range is tested before the cast: 3.0 passes as 3, while 3.5 and
  // 3000000000 fail.
  const double value = json_->get<double>();
  if (std::floor(value) != value || std::abs(value) > std::numeric_limits<int>::max()) Fail("expected a whole number");
  return static_cast<int>(value);
}

bool ContentNode::Bool() const {
  if (!json_->is_boolean()) Fail("expected true or false");
  return json_->get<bool>();
}

glm::vec3 ContentNode::Vec3() const {
  const std::vector<ContentNode> items = Items();
  if (items.size() != 2 && items.size() != 3) Fail("expected [x, y] or [x, y, z]");
  return {items[0].Number(), items[1].Number(), items.size() == 3 ? items[2].Number() : 0.0f};
}

void ContentNode::Fail(const std::string& message) const { throw ContentError(path_, message); }

void RegisterContentFile(const std::string& file, ContentCheck check) {
  for (Registration& registration : Registrations()) {
    if (registration.file == file) {
      // Replaced in place, so the file keeps its position in the checking order.
      registration.check = std::move(check);
      return;
    }
  }
  Registrations().push_back({file, std::move(check)});
}

std::optional<ContentProblem> CheckContentText(const std::string& file, const std::string& text,
                                               const ContentCheck& check) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    return ContentProblem{file, "",
                          "not valid JSON at " + LineAndColumn(text, error.byte) + ": " + ParseReason(error.what())};
  }
  try {
    // ContentError is itself a std::exception, so its handler must come first or the entry path
    // would be lost.
    check(ContentNode(root, ""));
  } catch (const ContentError& error) {
    return ContentProblem{file, error.entry(), error.what()};
  } catch (const std::exception& error) {
    // A check that trips over the data (an out-of-range read) still names the file.
    return ContentProblem{file, "", error.what()};
  }
  return std::nullopt;
}

std::optional<ContentProblem> CheckContent() {
  for (const Registration& registration : Registrations()) {
    const auto text = platform::Resources::ReadText(registration.file);
    if (!text) return ContentProblem{registration.file, "", "cannot be read"};
    if (auto problem = CheckContentText(registration.file, *text, registration.check)) return problem;
  }
  return std::nullopt;
}

}  // namespace vendaloo
