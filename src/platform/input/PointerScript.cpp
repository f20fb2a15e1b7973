/*
 * Turns JSON text, or a file of it, into pointer events in frame order, or into an error that
 * names the source and, where one is known, the line. LoadPointerScript vets and reads the file,
 * then hands the text to ParsePointerScript. That scans for nesting and numbers it refuses, parses
 * the JSON, and lets ScriptReader check the entries one by one. The parsed document carries no
 * positions, so ScriptReader scans the same text again to learn the lines of entries and keys.
 */
#include "platform/input/PointerScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/Screen.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// A script is a flat list of small objects: anything far bigger or deeper is not one.
constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;
constexpr int kMaxDepth = 16;
constexpr size_t kMaxEchoed = 40;

// A value as it may appear in a message: long texts are cut.
std::string Echo(const Json& value) {
  // Lists and objects are named by kind only, so their contents never reach the message. Strings
  // come out of dump with their quotes on.
  std::string text = value.is_structured() ? std::string(value.is_array() ? "a list" : "an object") : value.dump();
  if (text.size() > kMaxEchoed) text = text.substr(0, kMaxEchoed) + "...";
  return text;
}

std::string Cut(const std::string& text) {
  return text.size() > kMaxEchoed ? text.substr(0, kMaxEchoed) + "..." : text;
}

// Where a problem no JSON parser reports lies: nesting beyond kMaxDepth, or a number too large
// for a double. Strings are skipped.
std::optional<std::pair<size_t, std::string>> FindUnreadable(const std::string& text) {
  // Sixteen open brackets pass; the seventeenth is reported at its own offset. Unbalanced brackets
  // are left for the parser to report.
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // Ends on the closing quote, which the outer loop then steps over. Skipping the character
      // after a backslash keeps \" from ending the string early.
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth)
        return std::pair{i, "lists or objects nested more than " + std::to_string(kMaxDepth) + " deep"};
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      // Takes the whole run of number characters without checking its form; something like 1-2 is
      // left to the parser.
      size_t end = i;
      while (end < text.size() && std::strchr("+-.eE0123456789", text[end])) ++end;
      const std::string number = text.substr(i, end - i);
      errno = 0;
      const double value = std::strtod(number.c_str(), nullptr);
      // ERANGE alone would also catch numbers too small for a double, so infinity is required too:
      // 1e999 is refused, 1e-999 passes.
      if (errno == ERANGE && std::isinf(value)) return std::pair{i, "the number " + Cut(number) + " is too large"};
      i = end - 1;
    }
  }
  return std::nullopt;
}

// Where each element of the top-level list starts, and where each of its keys stands, so that
// a well-formed file with a wrong entry can still be reported by line.
struct ElementLines {
  int line = 1;
  std::vector<std::pair<std::string, int>> keys;
};

std::vector<ElementLines> ScanElementLines(const std::string& text) {
  std::vector<ElementLines> elements;
  int line = 1, depth = 0;
  bool expectElement = false, expectKey = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    // Runs before the brace changes the depth, so the line is that of the element's first
    // character. Excluding "]" keeps an empty list from yielding an element.
    if (depth == 1 && expectElement && c != ']') {
      elements.push_back({line, {}});
      expectElement = false;
    }
    if (c == '"') {
      std::string content;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        // The character after a backslash is kept undecoded. A key written with escapes may then
        // not match by name, and LineOf falls back to the entry's line.
        if (text[i] == '\\') ++i;
        if (i < text.size()) content += text[i];
        if (i < text.size() && text[i] == '\n') ++line;
      }
      if (depth == 2 && expectKey && !elements.empty()) elements.back().keys.emplace_back(content, line);
      // The next string is a value, not a key, until a comma at depth 2 sets this again.
      expectKey = false;
    } else if (c == '{' || c == '[') {
      ++depth;
      if (depth == 1) expectElement = true;
      if (depth == 2) expectKey = c == '{';
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == ',') {
      if (depth == 1) expectElement = true;
      if (depth == 2) expectKey = true;
    }
  }
  return elements;
}

// Counts the newlines before the offset, so an offset on a newline belongs to the line it ends. An
// offset past the text gives the last line.
int LineOfOffset(const std::string& text, size_t offset) {
  int line = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

struct Failure {
  int line;
  std::string reason;
};

// Accepts whole numbers written as floats, such as 5.0 or 1e3, and refuses 2.5. Below 1e15 a
// double holds every whole number exactly and the cast cannot overflow.
std::optional<long long> WholeNumber(const Json& value) {
  if (value.is_number_integer()) return value.get<long long>();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (std::floor(number) == number && std::abs(number) < 1e15) return static_cast<long long>(number);
  }
  return std::nullopt;
}

class ScriptReader {
 public:
  // The text must be the one the document given to Read was parsed from, since lines are matched
  // to entries by index.
  explicit ScriptReader(const std::string& text) : lines_(ScanElementLines(text)) {}

  // Stops at the first failure and leaves the events read so far in the script; ParsePointerScript
  // clears them.
  std::optional<Failure> Read(const Json& document, PointerScript& script) {
    if (!document.is_array()) return Failure{1, "the script must be a JSON list of pointer events"};
    bool held = false;
    long long lastFrame = 0;
    for (size_t index = 0; index < document.size(); ++index) {
      index_ = index;
      ScriptedPointerEvent event;
      if (auto failure = ReadEvent(document[index], event)) return failure;
      // Equal frames pass, so a press and its release may share one frame.
      if (event.frame < lastFrame)
        return Failure{LineOf("frame"), "frame " + std::to_string(event.frame) + " comes after frame " +
                                            std::to_string(lastFrame) + "; frames must not go backwards"};
      if (event.type == PointerEventType::Press && held)
        return Failure{LineOf("type"), "a press while the pointer is already pressed; release it first"};
      if (event.type == PointerEventType::Release && !held)
        return Failure{LineOf("type"), "a release without a press before it"};
      if (event.type != PointerEventType::Move) held = event.type == PointerEventType::Press;
      lastFrame = event.frame;
      script.events.push_back(event);
    }
    return std::nullopt;
  }

 private:
  std::optional<Failure> ReadEvent(const Json& entry, ScriptedPointerEvent& event) {
    const std::string which = "event " + std::to_string(index_ + 1);
    if (!entry.is_object()) return Failure{ElementLine(), which + " must be an object with frame, type, x and y"};
    // Checked before missing keys, so a misspelt "fram" is reported on its own line and not as a
    // missing "frame".
    for (const auto& [key, value] : entry.items())
      if (key != "frame" && key != "type" && key != "x" && key != "y")
        return Failure{LineOf(key), which + " has an unknown key \"" + Cut(key) + "\" (expected frame, type, x, y)"};
    for (const char* key : {"frame", "type", "x", "y"})
      if (!entry.contains(key)) return Failure{ElementLine(), which + " has no \"" + key + "\""};

    // The lookups by key on a const object need the key to exist, which the loop above has made
    // sure of.
    const auto frame = WholeNumber(entry["frame"]);
    if (!frame || *frame < 0) return Failure{LineOf("frame"), "\"frame\" must be a whole number of 0 or more"};
    event.frame = *frame;

    const Json& type = entry["type"];
    // A type that is not a string compares unequal to all three names and ends in the error
    // branch.
    if (type == "press") {
      event.type = PointerEventType::Press;
    } else if (type == "move") {
      event.type = PointerEventType::Move;
    } else if (type == "release") {
      event.type = PointerEventType::Release;
    } else {
      return Failure{LineOf("type"), "\"type\" must be \"press\", \"move\" or \"release\", not " + Echo(type)};
    }

    // x is held to 1080 and y to 1920, both ends included. After the flip below, y = 0 in the file
    // becomes 1920 and y = 1900 becomes 20.
    const glm::vec2 limit = PointerScript::kReferenceSize;
    float coordinates[2];
    const char* axes[2] = {"x", "y"};
    for (int axis = 0; axis < 2; ++axis) {
      const Json& value = entry[axes[axis]];
      if (!value.is_number())
        return Failure{LineOf(axes[axis]), std::string("\"") + axes[axis] + "\" must be a number of pixels"};
      const double number = value.get<double>();
      // Compared as a double, before narrowing: as a float, 1080.00000001 would round to 1080 and
      // pass.
      if (number < 0 || number > limit[axis])
        return Failure{LineOf(axes[axis]), std::string("\"") + axes[axis] + "\" is " + Echo(value) +
                                               ", outside the 1080 x 1920 canvas (0 to " +
                                               std::to_string(static_cast<int>(limit[axis])) + ")"};
      coordinates[axis] = static_cast<float>(number);
    }
    // The file's origin is the top left corner; ours is the bottom left.
    event.reference = {coordinates[0], limit.y - coordinates[1]};
    return std::nullopt;
  }

  int ElementLine() const { return index_ < lines_.size() ? lines_[index_].line : 1; }
  int LineOf(const std::string& key) const {
    if (index_ >= lines_.size()) return 1;
    for (const auto& [name, line] : lines_[index_].keys)
      if (name == key) return line;
    return lines_[index_].line;
  }

  std::vector<ElementLines> lines_;
  size_t index_ = 0;
};

}  // namespace

// The builders append without checking order, bounds or pairing. Callers must add events in frame
// order, because playback stops at the first event that is not yet due and would hold back earlier
// ones behind it.
PointerScript& PointerScript::Press(long long frame, const glm::vec2& reference) {
  events.push_back({frame, PointerEventType::Press, reference});
  return *this;
}

PointerScript& PointerScript::Move(long long frame, const glm::vec2& reference) {
  events.push_back({frame, PointerEventType::Move, reference});
  return *this;
}

PointerScript& PointerScript::Release(long long frame, const glm::vec2& reference) {
  events.push_back({frame, PointerEventType::Release, reference});
  return *this;
}

// Each axis scales on its own: on a 540 x 1920 screen, (1080, 960) becomes (540, 960).
glm::vec2 PointerScript::ToScreen(const glm::vec2& reference) {
  return reference * (glm::vec2(Screen::width, Screen::height) / kReferenceSize);
}

PointerScriptResult ParsePointerScript(const std::string& text, const std::string& source) {
  PointerScriptResult result;
  // Goes first because the parser's error for a number out of range has no position to turn into a
  // line.
  if (auto unreadable = FindUnreadable(text)) {
    result.error = source + ":" + std::to_string(LineOfOffset(text, unreadable->first)) + ": " + unreadable->second;
    return result;
  }
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::exception& error) {
    // This test also guards the cast to parse_error below, which is valid only for ids 101 to 199.
    if (error.id < 100 || error.id >= 200) {  // not a parse error: no position to give
      result.error = source + ": not valid JSON: " + error.what();
      return result;
    }
    // The parser's message names the byte; a person wants the line and what was wrong.
    std::string reason = error.what();
    if (auto colon = reason.rfind(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
    const size_t byte = static_cast<const Json::parse_error&>(error).byte;
    // The parser counts bytes from 1 and offsets start at 0, so byte 1 becomes offset 0; a byte of
    // 0 stays at the start.
    const size_t offset = byte > 0 ? byte - 1 : 0;
    result.error = source + ":" + std::to_string(LineOfOffset(text, offset)) + ": not valid JSON: " + reason;
    return result;
  }
  ScriptReader reader(text);
  if (auto failure = reader.Read(document, result.script)) {
    // A failed result carries no events, not even the valid ones before the bad entry.
    result.script.events.clear();
    result.error = source + ":" + std::to_string(failure->line) + ": " + failure->reason;
  }
  return result;
}

PointerScriptResult LoadPointerScript(const std::filesystem::path& path) {
  // Only a regular file of a sane size: a directory, a device or a pipe could be read forever.
  std::error_code error;
  // Follows symbolic links, so a link to a regular file is accepted. The error code overload
  // reports failure without throwing.
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return {{}, path.string() + ": cannot read the pointer script"};
  if (!std::filesystem::is_regular_file(status))
    return {{}, path.string() + ": the pointer script must be a regular file"};
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxScriptBytes)
    return {{}, path.string() + ": the pointer script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB"};
  // Binary mode keeps the bytes as stored, so the count read can match the file size.
  std::ifstream file(path, std::ios::binary);
  if (!file) return {{}, path.string() + ": cannot read the pointer script"};
  std::string text(static_cast<size_t>(size), '\0');
  file.read(text.data(), static_cast<std::streamsize>(size));
  // If the file shrank after it was measured, this drops the unread zero bytes, which the parser
  // would otherwise see.
  text.resize(static_cast<size_t>(file.gcount()));
  return ParsePointerScript(text, path.string());
}

}  // namespace platform
