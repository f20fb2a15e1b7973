#include "platform/render/Window.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include "platform/Screen.h"

namespace platform {

namespace {

Window* current = nullptr;

// Kept from GLFW's error callback, which every GLFW build has (the web one lacks glfwGetError).
std::string lastError;

void KeepGlfwError(int, const char* description) { lastError = description ? description : ""; }

std::string LastGlfwError() { return lastError.empty() ? "unknown GLFW error" : lastError; }

// The window's own framebuffer is single-sampled: the renderer multisamples offscreen when the
// GPU makes that cheap, and skips it on software renderers, where it cost a frame's budget.
GLFWwindow* TryCreate(const WindowOptions& options, int creationApi) {
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, creationApi);
  glfwWindowHint(GLFW_SAMPLES, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  return glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (current) {
    error = "a window is already open";
    return nullptr;
  }
  lastError.clear();
  glfwSetErrorCallback(KeepGlfwError);
  if (!glfwInit()) {
    error = "cannot start GLFW (is there a display?): " + LastGlfwError();
    return nullptr;
  }
  // EGL first (what the web build's WebGL 2 resembles), then the native API.
  GLFWwindow* window = TryCreate(options, GLFW_EGL_CONTEXT_API);
  if (!window) window = TryCreate(options, GLFW_NATIVE_CONTEXT_API);
  if (!window) {
    error = "cannot open an OpenGL ES 3.0 window: " + LastGlfwError();
    glfwTerminate();
    return nullptr;
  }
  glfwMakeContextCurrent(window);
  std::unique_ptr<Window> result(new Window(window));
  result->SetVsync(options.vsync);
  return result;
}

Window::Window(GLFWwindow* window) : window_(window) {
  current = this;
  RefreshSize();
}

Window::~Window() {
  current = nullptr;
  glfwDestroyWindow(window_);
  glfwTerminate();
}

Window* Window::Current() { return current; }

bool Window::ShouldClose() const { return glfwWindowShouldClose(window_); }

void Window::PollEvents() {
  glfwPollEvents();
  RefreshSize();
}

void Window::SwapBuffers() { glfwSwapBuffers(window_); }

void Window::SetVsync(bool on) { glfwSwapInterval(on ? 1 : 0); }

double Window::Now() const { return glfwGetTime(); }

void Window::RefreshSize() {
  int width = 0, height = 0;
#ifdef __EMSCRIPTEN__
  // The page sizes the canvas itself; the browser's GLFW only learns sizes it set.
  emscripten_get_canvas_element_size("#canvas", &width, &height);
#else
  glfwGetFramebufferSize(window_, &width, &height);
#endif
  // A minimised window has no pixels; keep the last size so cameras never divide by zero.
  if (width <= 0 || height <= 0) return;
  Screen::width = width;
  Screen::height = height;
}

glm::vec2 Window::CursorPixels() const {
  double x = 0, y = 0;
  glfwGetCursorPos(window_, &x, &y);
  int windowWidth = 1, windowHeight = 1;
  glfwGetWindowSize(window_, &windowWidth, &windowHeight);
  // Window coordinates run top down and may differ from pixels on high-density screens.
  const double scaleX = static_cast<double>(Screen::width) / std::max(windowWidth, 1);
  const double scaleY = static_cast<double>(Screen::height) / std::max(windowHeight, 1);
  return {static_cast<float>(x * scaleX), static_cast<float>((windowHeight - y) * scaleY)};
}

bool Window::MouseButtonHeld(int button) const { return glfwGetMouseButton(window_, button) == GLFW_PRESS; }

}  // namespace platform
