#pragma once
// EventTrigger: lists of callbacks for the pointer events of its object, added in code:
//
//   trigger.AddListener(EventTriggerType::Drag, *this, [this](PointerEventData& e) { OnMouse(); });
//
// Like any handler, it takes every pointer event of its object, entries or not.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace platform {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag,
  Drop
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    UiEvent<PointerEventData&> callback;
  };
  std::vector<Entry> triggers;

  // Adds a listener to the first entry of the type, making the entry when there is none.
  void AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener);
  // The same, called only while owner lives.
  void AddListener(EventTriggerType type, Ref<Object> owner, std::function<void(PointerEventData&)> listener);
  void RemoveAllListeners(EventTriggerType type);

  void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
  void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
  void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }

 private:
  void Fire(EventTriggerType type, PointerEventData& eventData);
  UiEvent<PointerEventData&>& CallbackFor(EventTriggerType type);
};

}  // namespace platform
