#pragma once
// Input: the pointer (mouse in the window, a scripted finger in tests and headless runs),
// typed characters and a few editing keys, latched once per frame.
//
// Positions are screen pixels, origin bottom left. Feeds arrive between frames (from the
// window's callbacks or a pointer script); the frame that follows sees them, so a press and
// a release fed before the same frame are both reported by it. A press fed after a release
// is reported by the frame after that release's.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/input/PointerScript.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Backspace, Delete, Return, Escape, LeftArrow, RightArrow, Home, End };

// Holds the latched state of one engine; reached through the static Input functions.
class InputModule : public EngineModule {
 public:
  void BeginFrame() override;

  void Feed(const PointerEvent& event) { pending_.push_back(event); }
  void FeedCharacter(char32_t codepoint);
  void FeedKey(KeyCode key) { pendingKeys_.push_back(key); }
  void Play(const PointerScript& script);
  bool playingScript() const { return scriptCursor_ < script_.events.size(); }
  // A scripted press is down: the real pointer waits until its release.
  bool scriptHoldsPointer() const { return scriptHeld_; }

  bool held = false;
  bool pressed = false;
  bool released = false;
  bool hasPosition = false;  // false until the pointer has been seen anywhere
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  std::string typed;          // UTF-8, this frame
  std::vector<KeyCode> keys;  // this frame

 private:
  void FeedScriptedEvents();

  std::vector<PointerEvent> pending_;
  std::string pendingTyped_;
  std::vector<KeyCode> pendingKeys_;
  PointerScript script_;
  size_t scriptCursor_ = 0;
  long long scriptStartFrame_ = 0;
  bool scriptHeld_ = false;
};

class Input {
 public:
  // The pointer. Only button 0 (the primary button, the finger) exists.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec3 mousePosition();  // pixels, origin bottom left, z = 0
  static glm::vec2 pointerDelta();
  static bool pointerPresent();

  // The pointer as touches: one touch while it is held or on the frame it is released.
  static int touchCount();
  static Touch GetTouch(int index);

  static const std::string& inputString();  // characters typed this frame, UTF-8
  static bool GetKeyDown(KeyCode key);

  // Feeding, between frames.
  static void FeedPointerPress(const glm::vec2& pixels) { Module().Feed({PointerEventType::Press, pixels}); }
  static void FeedPointerMove(const glm::vec2& pixels) { Module().Feed({PointerEventType::Move, pixels}); }
  static void FeedPointerRelease(const glm::vec2& pixels) { Module().Feed({PointerEventType::Release, pixels}); }
  static void FeedCharacter(char32_t codepoint) { Module().FeedCharacter(codepoint); }
  static void FeedKey(KeyCode key) { Module().FeedKey(key); }

  // Plays a pointer script from the next frame on: its frame 0 is the next frame.
  static void PlayScript(const PointerScript& script) { Module().Play(script); }

  static InputModule& Module() { return Engine::Current().Module<InputModule>(); }
};

// Appends a code point to a UTF-8 string.
void AppendUtf8(std::string& text, char32_t codepoint);

}  // namespace platform
