#pragma once
// What the EventSystem tells widgets about the pointer, and the interfaces a component
// implements to hear it. An event goes to the first object, from the one under the pointer up
// through its parents, that has an active and enabled component with the matching interface.
#include <glm/glm.hpp>

#include "platform/CallbackGuard.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace platform {

struct PointerEventData {
  glm::vec2 position{0.0f};         // screen pixels, origin bottom left
  glm::vec2 delta{0.0f};            // since the previous frame
  glm::vec2 pressPosition{0.0f};    // where the current press began
  Ref<GameObject> pointerEnter;     // the object under the pointer (UI first, then the world)
  Ref<GameObject> pointerPress;     // the object that took the press
  Ref<GameObject> rawPointerPress;  // the object hit by the press, handler or not
  Ref<GameObject> pointerDrag;      // the object being dragged
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;
  bool used = false;  // a handler may mark the event as consumed

  void Use() { used = true; }
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& eventData) = 0;
};
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(PointerEventData& eventData) = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(PointerEventData& eventData) = 0;
};
// Called every frame on the selected object (keyboard input of a focused text field).
class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected(PointerEventData& eventData) = 0;
};

// The first active, enabled component of the object implementing I, or nullptr.
template <class I>
I* FindHandlerOn(GameObject& object) {
  if (!object.activeInHierarchy()) return nullptr;
  for (const auto& component : object.components())
    if (auto* handler = dynamic_cast<I*>(component.get()); handler && component->isActiveAndEnabled()) return handler;
  return nullptr;
}

// The object, from `object` up through its parents, that handles I.
template <class I>
GameObject* FindHandlerObject(GameObject* object) {
  for (; object; object = object->parentObject())
    if (FindHandlerOn<I>(*object)) return object;
  return nullptr;
}

// Sends an event to every component of the object implementing I; false if none did.
template <class I, class Call>
bool Execute(GameObject* object, Call call) {
  if (!object || !object->IsAlive() || !object->activeInHierarchy()) return false;
  std::vector<Ref<Component>> handlers;
  for (const auto& component : object->components())
    if (dynamic_cast<I*>(component.get())) handlers.emplace_back(component.get());
  bool handled = false;
  for (auto& component : handlers) {
    if (!component || !component->isActiveAndEnabled()) continue;
    CallHook(*component, "pointer handler", [&] { call(*dynamic_cast<I*>(component.Get())); });
    handled = true;
  }
  return handled;
}

}  // namespace platform
