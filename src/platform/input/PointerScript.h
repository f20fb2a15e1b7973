#pragma once
// PointerScript: press, move and release events by frame, as read from a `--input` file or
// built by a test. Positions are kept in pixels of the 1080 x 1920 reference canvas with origin
// bottom left; they are scaled to the actual screen when played.
//
// The file is a JSON list of {"frame": N, "type": "press" | "move" | "release", "x": X, "y": Y}
// with positions read off a 1080 x 1920 screenshot (origin top left). Frames count from 0, the
// first frame played, and never go backwards; a release needs a press before it.
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace platform {

enum class PointerEventType { Press, Move, Release };

struct PointerEvent {
  PointerEventType type = PointerEventType::Move;
  glm::vec2 position{0.0f};  // screen pixels, origin bottom left
};

struct ScriptedPointerEvent {
  long long frame = 0;
  PointerEventType type = PointerEventType::Move;
  glm::vec2 reference{0.0f};  // reference canvas pixels, origin bottom left
};

struct PointerScript {
  static constexpr glm::vec2 kReferenceSize{1080, 1920};

  std::vector<ScriptedPointerEvent> events;  // in frame order

  // Builders for tests; positions in reference pixels, origin bottom left.
  PointerScript& Press(long long frame, const glm::vec2& reference);
  PointerScript& Move(long long frame, const glm::vec2& reference);
  PointerScript& Release(long long frame, const glm::vec2& reference);

  // The event's position on the current screen (platform::Screen).
  static glm::vec2 ToScreen(const glm::vec2& reference);
};

struct PointerScriptResult {
  PointerScript script;
  std::string error;  // "<source>:<line>: <reason>", empty when the script was accepted
  bool ok() const { return error.empty(); }
};

// `source` names the text in error messages (normally the file path).
PointerScriptResult ParsePointerScript(const std::string& text, const std::string& source);
PointerScriptResult LoadPointerScript(const std::filesystem::path& path);

}  // namespace platform
