/*
 * Listens to touch and mouse events on the canvas and merges them into one pointer for Input. The
 * callbacks find their WebInput through the user data pointer and call OnTouch or OnMouse. These
 * two share finger_, mouseHeld_ and lastTouch_, so a finger and the mouse cannot both hold the
 * pointer. Positions pass through ToPixels first.
 */
#include "app/web/WebInput.h"

#include <emscripten/html5.h>

#include "platform/Screen.h"
#include "platform/input/Input.h"

namespace vendaloo {

namespace {

constexpr const char* kCanvas = "#canvas";
// A browser sends its compatibility mouse events right after the touch, well inside this.
constexpr double kSynthesizedMouseMs = 800;

EM_BOOL TouchCallback(int type, const EmscriptenTouchEvent* event, void* input) {
  static_cast<WebInput*>(input)->OnTouch(type, *event);
  return EM_TRUE;  // no scrolling, zooming or compatibility mouse events where the browser honours it
}

EM_BOOL MouseCallback(int type, const EmscriptenMouseEvent* event, void* input) {
  static_cast<WebInput*>(input)->OnMouse(type, *event);
  return EM_TRUE;
}

}  // namespace

// The browser side holds a raw pointer to this object, so it must stay at its address until the
// destructor has run.
WebInput::WebInput() {
  emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, TouchCallback);
  emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, TouchCallback);
  emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, TouchCallback);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, TouchCallback);
  emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, MouseCallback);
  emscripten_set_mousemove_callback(kCanvas, this, EM_FALSE, MouseCallback);
  emscripten_set_mouseup_callback(kCanvas, this, EM_FALSE, MouseCallback);
}

// A null callback removes the listener; a later event would otherwise reach a destroyed object.
WebInput::~WebInput() {
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_mousemove_callback(kCanvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_mouseup_callback(kCanvas, nullptr, EM_FALSE, nullptr);
}

// Scales by framebuffer size over CSS size and flips y. On a 360x640 canvas with a 1080x1920
// framebuffer, (90, 160) becomes (270, 1440).
glm::vec2 WebInput::ToPixels(double cssX, double cssY) {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  // A canvas without a size would mean dividing by zero.
  if (cssWidth <= 0 || cssHeight <= 0) return glm::vec2(0);
  return {static_cast<float>(cssX * platform::Screen::width / cssWidth),
          static_cast<float>((cssHeight - cssY) * platform::Screen::height / cssHeight)};
}

void WebInput::OnTouch(int type, const EmscriptenTouchEvent& event) {
  // Set for ignored fingers too, since their touches can also bring on mouse events.
  lastTouch_ = emscripten_get_now();
  for (int i = 0; i < event.numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event.touches[i];
    // The event lists the unchanged touches as well.
    if (!touch.isChanged) continue;
    const glm::vec2 position = ToPixels(touch.targetX, touch.targetY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      // A finger refused here is never stored, so its later moves and lift match nothing below.
      if (finger_ != -1 || mouseHeld_) continue;
      finger_ = touch.identifier;
      ++presses_;
      platform::Input::FeedPointerPress(position);
    } else if (touch.identifier == finger_) {
      if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        platform::Input::FeedPointerMove(position);
      } else {
        // Reached for a cancelled touch as well as a lifted one, so the game is not left with a
        // pointer held down.
        finger_ = -1;
        platform::Input::FeedPointerRelease(position);
      }
    }
  }
}

void WebInput::OnMouse(int type, const EmscriptenMouseEvent& event) {
  // After a touch at 5000 ms, mouse events are dropped until 5800 ms. lastTouch_ starts far in the
  // past, so the mouse works before any touch.
  if (finger_ != -1 || emscripten_get_now() - lastTouch_ < kSynthesizedMouseMs) return;
  const glm::vec2 position = ToPixels(event.targetX, event.targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    if (event.button != 0 || mouseHeld_) return;
    mouseHeld_ = true;
    ++presses_;
    platform::Input::FeedPointerPress(position);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
    // A release counts only if its press was accepted, so one that began elsewhere or was dropped
    // feeds nothing.
    if (event.button != 0 || !mouseHeld_) return;
    mouseHeld_ = false;
    platform::Input::FeedPointerRelease(position);
  } else {
    // Moves are fed with no button held too.
    platform::Input::FeedPointerMove(position);
  }
}

}  // namespace vendaloo
