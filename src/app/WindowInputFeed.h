#pragma once
// Feeds the window's mouse and keyboard into Input between frames: the mouse is the finger.
// While a pointer script plays, the real mouse is left out so the two never mix.
#include <glm/glm.hpp>

namespace platform {
class Window;
}

namespace vendaloo {

class WindowInputFeed {
 public:
  explicit WindowInputFeed(platform::Window& window);  // installs the keyboard callbacks
  ~WindowInputFeed();
  WindowInputFeed(const WindowInputFeed&) = delete;
  WindowInputFeed& operator=(const WindowInputFeed&) = delete;

  // After polling the window's events, before the frame.
  void FeedPointer();

 private:
  platform::Window& window_;
  bool held_ = false;
  glm::vec2 last_{-1.0f};
};

}  // namespace vendaloo
