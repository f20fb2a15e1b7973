#pragma once
// EventSystem: sends the pointer to widgets. Each frame it finds what is under the pointer:
// the topmost UI raycast target (canvases in sorting order, then parents below children and
// later siblings above earlier ones; CanvasGroups that do not block raycasts and inactive
// objects are passed through), and otherwise whatever the world raycaster reports. It then
// delivers enter and exit, down, up, click, begin drag, drag and end drag. When a drag ends,
// the pressed object hears pointer up before the dragged object hears end drag.
#include <functional>
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class Graphic;

class EventSystem : public Component {
 public:
  // The most recently enabled event system; only it processes the pointer.
  static EventSystem* current();

  // Finds the world object under a screen point, for example by a camera ray and a physics
  // query; the object, or one above it, receives the events the UI did not take.
  using WorldRaycaster = std::function<GameObject*(const glm::vec2& screenPoint)>;
  WorldRaycaster worldRaycaster;

  float pixelDragThreshold = 10;  // screen pixels the pointer moves before a drag begins

  // Whether the pointer is over a UI raycast target right now.
  bool IsPointerOverGameObject() const;
  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);
  bool alreadySelecting() const { return selecting_; }
  const PointerEventData& pointer() const { return pointer_; }
  // The UI raycast targets under a screen point, topmost first.
  std::vector<Graphic*> RaycastAll(const glm::vec2& screenPoint) const;

  // Before every other component, so the frame's updates see its events.
  int StartPriority() const override { return -1000; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  GameObject* ObjectUnder(const glm::vec2& screenPoint) const;
  void UpdateHover(GameObject* over);
  void Press(GameObject* over);
  void Drag();
  void Release(GameObject* over);

  PointerEventData pointer_;
  Ref<GameObject> selected_;
  Ref<GameObject> lastPressed_;  // for counting double taps
  bool selecting_ = false;
  bool pointerKnown_ = false;
};

}  // namespace platform
