#pragma once
// Screen: the size of the drawable area in pixels. The window sets it from its framebuffer;
// headless runs keep the 1080 x 1920 reference so scripted positions map one to one.
namespace platform {

struct Screen {
  static inline int width = 1080;
  static inline int height = 1920;
  static inline float dpi = 160;
};

}  // namespace platform
