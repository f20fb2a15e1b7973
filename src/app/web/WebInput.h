#pragma once
// WebInput: the page's touch and mouse events fed into Input as the one pointer. The first finger
// down is the pointer until it lifts; other fingers are ignored. A tap also makes the browser send
// a mouse press of its own: mouse events that follow a touch closely are dropped.
#include <glm/glm.hpp>

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;

namespace vendaloo {

class WebInput {
 public:
  WebInput();  // listens on the page's canvas
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  void OnTouch(int type, const EmscriptenTouchEvent& event);
  void OnMouse(int type, const EmscriptenMouseEvent& event);

  // Presses handed to the game so far: one a tap, whatever the browser sent with it.
  static int pressesFed() { return presses_; }

 private:
  // Canvas CSS pixels (origin top left) to framebuffer pixels (origin bottom left).
  static glm::vec2 ToPixels(double cssX, double cssY);

  long finger_ = -1;         // the identifier of the finger that is the pointer, -1 for none
  double lastTouch_ = -1e9;  // page time of the last touch event, milliseconds
  bool mouseHeld_ = false;
  static inline int presses_ = 0;
};

}  // namespace vendaloo
