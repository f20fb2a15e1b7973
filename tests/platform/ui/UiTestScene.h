/*
 * Gives UI tests a ready scene and drives it the way a user would. The constructor sets the screen
 * to the reference size, so positions fed as pointer input match canvas positions one to one.
 * Widget places objects by their centre, and the pointer helpers feed one event and then tick the
 * engine, so its effect can be checked as soon as they return.
 */
#pragma once
// A headless engine with one canvas and an event system, and helpers to place widgets and tap.
#include <glm/glm.hpp>
#include <string>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

class UiTestScene {
 public:
  UiTestScene() {
    platform::Screen::width = 1080;
    platform::Screen::height = 1920;
    canvasObject = &platform::CreateGameObject("Canvas");
    canvas = &canvasObject->AddComponent<platform::Canvas>();
    events = &platform::CreateGameObject("EventSystem").AddComponent<platform::EventSystem>();
  }
  // Screen's size outlives the scene, so it is reset here for tests that changed it, even when
  // they ended early.
  ~UiTestScene() {
    platform::Screen::width = 1080;
    platform::Screen::height = 1920;
  }

  // A widget with its centre at `centre` (reference pixels from the canvas's lower left).
  platform::GameObject& Widget(const std::string& name, const glm::vec2& centre, const glm::vec2& size,
                               platform::Transform* parent = nullptr) {
    // With a parent given, the centre counts from the parent's lower left corner instead of the
    // canvas's.
    platform::GameObject& object = platform::CreateGameObject(name, parent ? parent : &canvasObject->transform());
    platform::RectTransform& rect = platform::RectTransform::Of(object);
    rect.Place({0, 0}, centre, size);
    rect.SetPivot({0.5f, 0.5f});
    // The position is set again once the pivot is in the middle, so that it is the widget's centre
    // that ends up at the requested point.
    rect.SetAnchoredPosition(centre);
    return object;
  }

  void Press(const glm::vec2& at) {
    platform::Input::FeedPointerPress(at);
    engine.Tick(0.02f);
  }
  void Move(const glm::vec2& to) {
    platform::Input::FeedPointerMove(to);
    engine.Tick(0.02f);
  }
  void Release(const glm::vec2& at) {
    platform::Input::FeedPointerRelease(at);
    engine.Tick(0.02f);
  }
  void Tap(const glm::vec2& at) {
    // Press and release each get a tick of their own, so a tap spans two frames.
    Press(at);
    Release(at);
  }

  // As a member, the engine exists before the constructor body creates its first object.
  platform::Engine engine;
  platform::GameObject* canvasObject = nullptr;
  platform::Canvas* canvas = nullptr;
  platform::EventSystem* events = nullptr;
};

}  // namespace uitest
