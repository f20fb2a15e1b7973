/*
 * Collects pointer events, characters and keys that arrive between frames and latches them into
 * one state per frame. BeginFrame first moves the script events that are due into the same queue
 * as other pointer events, then drains that queue into the held, pressed, released, position and
 * delta values and swaps in the typed text and keys. The static readers look at that latched
 * state, so their answers hold until the next BeginFrame.
 */
#include "platform/input/Input.h"

#include "platform/Time.h"

namespace platform {

// Writes one to four bytes by range; U+20AC becomes E2 82 AC. Values from 0x110000 up append
// nothing.
void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x110000) {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void InputModule::FeedCharacter(char32_t codepoint) {
  if (codepoint < 0x20 || codepoint == 0x7F) return;  // control characters arrive as keys
  AppendUtf8(pendingTyped_, codepoint);
}

void InputModule::Play(const PointerScript& script) {
  script_ = script;
  scriptCursor_ = 0;
  scriptHeld_ = false;
  scriptStartFrame_ = Time::frameCount;  // the next Tick is frame 0 of the script
}

void InputModule::FeedScriptedEvents() {
  // Started at frameCount 10, a script gets 11 - 1 - 10 = 0 once the count reads 11.
  const long long frame = Time::frameCount - 1 - scriptStartFrame_;
  while (scriptCursor_ < script_.events.size() && script_.events[scriptCursor_].frame <= frame) {
    const ScriptedPointerEvent& event = script_.events[scriptCursor_++];
    // A move leaves the hold as it was; only a press or release changes it.
    if (event.type != PointerEventType::Move) scriptHeld_ = event.type == PointerEventType::Press;
    Feed({event.type, PointerScript::ToScreen(event.reference)});
  }
}

void InputModule::BeginFrame() {
  FeedScriptedEvents();
  const glm::vec2 previous = position;
  pressed = released = false;
  // With the pointer up, a queue of press, release, press stops at taken = 2. The second press and
  // everything behind it stay queued in order.
  size_t taken = 0;
  for (; taken < pending_.size(); ++taken) {
    const PointerEvent& event = pending_[taken];
    // Readers of one frame take its press before its release: a press after this frame's
    // release waits for the next frame, or it would seem lifted at once.
    if (event.type == PointerEventType::Press && !held && released) break;
    position = event.position;
    hasPosition = true;
    // A press while held, or a release while up, still moves the position but raises no edge.
    if (event.type == PointerEventType::Press && !held) {
      held = true;
      pressed = true;
    } else if (event.type == PointerEventType::Release && held) {
      held = false;
      released = true;
    }
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(taken));
  delta = position - previous;
  // The swap leaves last frame's text in the pending string, so it must be cleared before new
  // characters arrive.
  typed.swap(pendingTyped_);
  pendingTyped_.clear();
  keys.swap(pendingKeys_);
  pendingKeys_.clear();
}

bool Input::GetMouseButton(int button) { return button == 0 && Module().held; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && Module().pressed; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Module().released; }
glm::vec3 Input::mousePosition() { return glm::vec3(Module().position, 0); }
glm::vec2 Input::pointerDelta() { return Module().delta; }
bool Input::pointerPresent() { return Module().hasPosition; }

int Input::touchCount() {
  const InputModule& input = Module();
  return input.held || input.released ? 1 : 0;
}

Touch Input::GetTouch(int index) {
  const InputModule& input = Module();
  Touch touch;
  if (index != 0 || touchCount() == 0) return touch;
  touch.position = input.position;
  touch.deltaPosition = input.delta;
  // Tested before released, so a tap that starts and ends within one frame reports Began.
  if (input.pressed) {
    touch.phase = TouchPhase::Began;
  } else if (input.released) {
    touch.phase = TouchPhase::Ended;
  } else {
    touch.phase = input.delta == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
  }
  return touch;
}

const std::string& Input::inputString() { return Module().typed; }

bool Input::GetKeyDown(KeyCode key) {
  for (KeyCode pressed : Module().keys)
    if (pressed == key) return true;
  return false;
}

}  // namespace platform
