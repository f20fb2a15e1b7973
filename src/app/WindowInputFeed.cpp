/*
 * Passes GLFW's keyboard events and the mouse state on to Input. Keys arrive through callbacks
 * that need no object, because Input's feed functions are static. The mouse is sampled instead:
 * each FeedPointer call compares it with what the previous call remembered.
 */
#include "app/WindowInputFeed.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/input/Input.h"
#include "platform/render/Window.h"

namespace vendaloo {

namespace {

void OnCharacter(GLFWwindow*, unsigned int codepoint) { platform::Input::FeedCharacter(codepoint); }

// Repeats count as presses, so holding Backspace keeps deleting; key releases are dropped. Typed
// text comes through OnCharacter, so only editing and navigation keys are mapped here.
void OnKey(GLFWwindow*, int key, int, int action, int) {
  if (action != GLFW_PRESS && action != GLFW_REPEAT) return;
  using platform::KeyCode;
  switch (key) {
    case GLFW_KEY_BACKSPACE:
      platform::Input::FeedKey(KeyCode::Backspace);
      break;
    case GLFW_KEY_DELETE:
      platform::Input::FeedKey(KeyCode::Delete);
      break;
    case GLFW_KEY_ENTER:
    case GLFW_KEY_KP_ENTER:
      platform::Input::FeedKey(KeyCode::Return);
      break;
    case GLFW_KEY_ESCAPE:
      platform::Input::FeedKey(KeyCode::Escape);
      break;
    case GLFW_KEY_LEFT:
      platform::Input::FeedKey(KeyCode::LeftArrow);
      break;
    case GLFW_KEY_RIGHT:
      platform::Input::FeedKey(KeyCode::RightArrow);
      break;
    case GLFW_KEY_HOME:
      platform::Input::FeedKey(KeyCode::Home);
      break;
    case GLFW_KEY_END:
      platform::Input::FeedKey(KeyCode::End);
      break;
    default:
      break;
  }
}

}  // namespace

WindowInputFeed::WindowInputFeed(platform::Window& window) : window_(window) {
  glfwSetCharCallback(window.native(), OnCharacter);
  glfwSetKeyCallback(window.native(), OnKey);
}

// GLFW would otherwise keep calling these functions. The window is used here, so it must outlive
// this object.
WindowInputFeed::~WindowInputFeed() {
  glfwSetCharCallback(window_.native(), nullptr);
  glfwSetKeyCallback(window_.native(), nullptr);
}

void WindowInputFeed::FeedPointer() {
  const bool held = window_.MouseButtonHeld(0);
  const glm::vec2 position = window_.CursorPixels();
  // The real mouse works whenever the script holds no press, however far its next event lies.
  if (platform::Input::Module().scriptHoldsPointer()) {
    // Keep tracking while the script has the pointer, or a button held all along would look like a
    // new press afterwards.
    held_ = held;
    last_ = position;
    return;
  }
  // At most one event per call: a press or release carries the position itself, so no separate
  // move is fed with it.
  if (held && !held_) {
    platform::Input::FeedPointerPress(position);
  } else if (!held && held_) {
    platform::Input::FeedPointerRelease(position);
  } else if (position != last_) {
    platform::Input::FeedPointerMove(position);
  }
  held_ = held;
  last_ = position;
}

}  // namespace vendaloo
