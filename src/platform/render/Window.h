#pragma once
// Window: the game's GLFW window with its OpenGL ES 3.0 context. It keeps platform::Screen at
// its framebuffer size. Only the window build opens one; headless runs never touch GLFW.
#include <glm/glm.hpp>
#include <memory>
#include <string>

struct GLFWwindow;

namespace platform {

struct WindowOptions {
  int width = 540;  // portrait, half the 1080 x 1920 reference
  int height = 960;
  std::string title = "Vendaloo";
  bool vsync = true;
};

class Window {
 public:
  // Null with `error` set when no display or no GLES 3 context can be had.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  static Window* Current();  // the open window, if any
  GLFWwindow* native() const { return window_; }

  bool ShouldClose() const;
  void PollEvents();  // also refreshes Screen from the framebuffer size
  void SwapBuffers();
  void SetVsync(bool on);
  double Now() const;  // seconds since the window opened

  // The mouse in framebuffer pixels, origin bottom left (like Screen and the UI).
  glm::vec2 CursorPixels() const;
  bool MouseButtonHeld(int button = 0) const;

 private:
  explicit Window(GLFWwindow* window);
  void RefreshSize();

  GLFWwindow* window_;
};

}  // namespace platform
