/*
 * Turns the frame's pointer state into widget events. Update runs on the current system only: it
 * finds the object under the pointer, updates hover, then handles press, drag and release in that
 * order, so a press and release in the same frame still go through every stage. The steps share
 * pointer_, which Press fills, Drag may partly cancel and Release clears. Objects are kept as Refs
 * because handlers may destroy them between steps.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiModule.h"

namespace platform {

namespace {

// Ordered stack of enabled event systems; the last one is current.
std::vector<Ref<EventSystem>>& Enabled() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

std::vector<Ref<GameObject>> ChainOf(GameObject* object) {
  std::vector<Ref<GameObject>> chain;
  for (; object; object = object->parentObject()) chain.emplace_back(object);
  return chain;
}

bool InChain(const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& object) {
  return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

// Drops dead entries first, so the back is the live system enabled last. With A and then B
// enabled, B is current; disabling B makes A current again.
EventSystem* EventSystem::current() {
  auto& systems = Enabled();
  std::erase_if(systems, [](const Ref<EventSystem>& system) { return !system; });
  return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::OnEnable() {
  auto& systems = Enabled();
  // Removing its own entry as well keeps the list free of duplicates and moves a system enabled
  // again to the back.
  std::erase_if(systems, [&](const Ref<EventSystem>& system) { return !system || system.Get() == this; });
  systems.emplace_back(*this);
}

void EventSystem::OnDisable() {
  std::erase_if(Enabled(), [&](const Ref<EventSystem>& system) { return !system || system.Get() == this; });
}

std::vector<Graphic*> EventSystem::RaycastAll(const glm::vec2& screenPoint) const {
  UiModule& ui = Engine::Current().Module<UiModule>();
  // Hits depend on where the canvases and widgets lie, so the UI is prepared before it is queried.
  ui.PrepareOncePerFrame();
  return ui.Raycast(screenPoint);
}

bool EventSystem::IsPointerOverGameObject() const {
  return Input::pointerPresent() && !RaycastAll(glm::vec2(Input::mousePosition())).empty();
}

GameObject* EventSystem::ObjectUnder(const glm::vec2& screenPoint) const {
  std::vector<Graphic*> hits = RaycastAll(screenPoint);
  if (!hits.empty()) return &hits.front()->gameObject();
  // The world is asked only when no UI target was hit, so UI blocks whatever lies behind it.
  return worldRaycaster ? worldRaycaster(screenPoint) : nullptr;
}

// Not reentrant: a select or deselect handler that calls this again gets an error in the log and
// no change. Passing nullptr clears the selection.
void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selecting_) {
    Log::Error("Attempting to select " + (object ? object->name : std::string("nothing")) +
               " while already selecting an object.");
    return;
  }
  if (selected_ == object) return;
  selecting_ = true;
  GameObject* previous = selected_.Get();
  Execute<IDeselectHandler>(previous, [&](IDeselectHandler& handler) { handler.OnDeselect(pointer_); });
  // Changed between the two calls, so OnDeselect still sees the old object as selected and
  // OnSelect sees the new one.
  selected_ = object;
  Execute<ISelectHandler>(object, [&](ISelectHandler& handler) { handler.OnSelect(pointer_); });
  selecting_ = false;
}

void EventSystem::Update() {
  if (current() != this) return;
  InputModule& input = Input::Module();
  if (input.hasPosition) {
    // The first known position has no earlier one to compare with, so it counts as no movement and
    // not as a jump from the origin.
    pointer_.delta = pointerKnown_ ? input.position - pointer_.position : glm::vec2(0);
    pointer_.position = input.position;
    pointerKnown_ = true;
    GameObject* over = ObjectUnder(pointer_.position);
    UpdateHover(over);
    if (input.pressed) Press(over);
    // Runs on the release frame too, so the last movement reaches OnDrag before the drag ends.
    if (input.held || input.released) Drag();
    // Looked up again, because the press and drag handlers may have moved, hidden or destroyed
    // what was under the pointer.
    if (input.released) Release(ObjectUnder(pointer_.position));
  }
  // Outside the position check: the selected object is updated even without a pointer.
  if (selected_)
    Execute<IUpdateSelectedHandler>(selected_.Get(),
                                    [&](IUpdateSelectedHandler& handler) { handler.OnUpdateSelected(pointer_); });
}

void EventSystem::UpdateHover(GameObject* over) {
  GameObject* previous = pointer_.pointerEnter.Get();
  if (previous == over) return;
  // Both chains are taken before any handler runs. Moving from child a to child b of one panel, a
  // hears exit and b hears enter; the panel is in both chains and hears nothing.
  const std::vector<Ref<GameObject>> oldChain = ChainOf(previous), newChain = ChainOf(over);
  // Objects the pointer left hear it first, deepest first; then the ones it entered.
  pointer_.pointerEnter = over;
  for (const Ref<GameObject>& object : oldChain) {
    if (!object || InChain(newChain, object)) continue;
    Execute<IPointerExitHandler>(object.Get(), [&](IPointerExitHandler& handler) { handler.OnPointerExit(pointer_); });
  }
  for (const Ref<GameObject>& object : newChain) {
    if (!object || InChain(oldChain, object)) continue;
    Execute<IPointerEnterHandler>(object.Get(),
                                  [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(pointer_); });
  }
}

void EventSystem::Press(GameObject* over) {
  pointer_.used = false;
  pointer_.pressPosition = pointer_.position;
  pointer_.eligibleForClick = true;
  pointer_.dragging = false;
  // Makes the Drag call of this same frame see no movement.
  pointer_.delta = glm::vec2(0);
  pointer_.rawPointerPress = over;

  // Pressing elsewhere than on the selection clears it.
  if (FindHandlerObject<ISelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);

  GameObject* pressed = FindHandlerObject<IPointerDownHandler>(over);
  if (pressed) {
    Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& handler) { handler.OnPointerDown(pointer_); });
  } else {
    // Without a down handler, the click handler counts as pressed, so that Release can match it.
    pressed = FindHandlerObject<IPointerClickHandler>(over);
  }
  const double now = Time::unscaledTime;
  // The gap is measured from the previous press on the same object, in unscaled time: presses at
  // 1.0, 1.2 and 1.6 seconds count 1, 2 and 1.
  pointer_.clickCount =
      pressed && lastPressed_ == pressed && now - pointer_.clickTime < 0.3 ? pointer_.clickCount + 1 : 1;
  pointer_.clickTime = now;
  lastPressed_ = pressed;
  pointer_.pointerPress = pressed;
  pointer_.pointerDrag = FindHandlerObject<IDragHandler>(over);
}

void EventSystem::Drag() {
  GameObject* dragged = pointer_.pointerDrag.Get();
  if (!dragged) return;
  const bool moved = pointer_.delta != glm::vec2(0);
  if (!pointer_.dragging) {
    const float travel = glm::length(pointer_.position - pointer_.pressPosition);
    // Travel is the straight distance from the press point, not the path length. With a threshold
    // of 10, moves of 6 and then 5 pixels in one direction begin the drag at 11.
    if (pointer_.useDragThreshold && travel < pixelDragThreshold) return;
    Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(pointer_); });
    pointer_.dragging = true;
    // A drag taken by another object than the pressed one cancels the press.
    if (pointer_.pointerPress && pointer_.pointerPress != pointer_.pointerDrag) {
      Execute<IPointerUpHandler>(pointer_.pointerPress.Get(),
                                 [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer_); });
      pointer_.eligibleForClick = false;
      // With the press forgotten, Release sends neither a second pointer up nor a click.
      pointer_.pointerPress.Reset();
    }
  }
  // pointerDrag is tested again because OnBeginDrag may have destroyed the object.
  if (pointer_.dragging && moved && pointer_.pointerDrag)
    Execute<IDragHandler>(pointer_.pointerDrag.Get(), [&](IDragHandler& handler) { handler.OnDrag(pointer_); });
}

void EventSystem::Release(GameObject* over) {
  Execute<IPointerUpHandler>(pointer_.pointerPress.Get(),
                             [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer_); });
  // A click needs the handler found under the pointer now to be the object that took the press;
  // releasing elsewhere gives only pointer up.
  GameObject* clickHandler = FindHandlerObject<IPointerClickHandler>(over);
  if (pointer_.pointerPress && pointer_.pointerPress == clickHandler && pointer_.eligibleForClick)
    Execute<IPointerClickHandler>(clickHandler,
                                  [&](IPointerClickHandler& handler) { handler.OnPointerClick(pointer_); });
  if (pointer_.dragging) {
    // The drop goes to what lies under the pointer and comes before end drag, while pointerDrag
    // still names the dragged object.
    if (GameObject* target = FindHandlerObject<IDropHandler>(over))
      Execute<IDropHandler>(target, [&](IDropHandler& handler) { handler.OnDrop(pointer_); });
    Execute<IEndDragHandler>(pointer_.pointerDrag.Get(),
                             [&](IEndDragHandler& handler) { handler.OnEndDrag(pointer_); });
  }
  // Cleared last, since the handlers above read these fields.
  pointer_.eligibleForClick = false;
  pointer_.pointerPress.Reset();
  pointer_.rawPointerPress.Reset();
  pointer_.pointerDrag.Reset();
  pointer_.dragging = false;
}

}  // namespace platform
