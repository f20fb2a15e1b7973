/*
 * Routes each pointer event of the object to the callbacks stored under its type. Adding goes
 * through CallbackFor, which finds or makes the entry, and the On... handlers go through Fire,
 * which runs every entry of the type in list order.
 */
#include "platform/ui/EventTrigger.h"

namespace platform {

void EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
  CallbackFor(type).AddListener(std::move(listener));
}

void EventTrigger::AddListener(EventTriggerType type, Ref<Object> owner,
                               std::function<void(PointerEventData&)> listener) {
  CallbackFor(type).AddListener(std::move(owner), std::move(listener));
}

// The reference points into `triggers`, so it is good only until the vector grows. With several
// entries of one type, the first is used.
UiEvent<PointerEventData&>& EventTrigger::CallbackFor(EventTriggerType type) {
  for (Entry& entry : triggers)
    if (entry.eventID == type) return entry.callback;
  triggers.push_back({type, {}});
  return triggers.back().callback;
}

void EventTrigger::RemoveAllListeners(EventTriggerType type) {
  for (Entry& entry : triggers)
    if (entry.eventID == type) entry.callback.RemoveAllListeners();
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& eventData) {
  // By index and on a copy: a callback may add entries or destroy this trigger.
  for (size_t i = 0; i < triggers.size(); ++i) {
    if (triggers[i].eventID != type) continue;
    UiEvent<PointerEventData&> callback = triggers[i].callback;
    callback.Invoke(eventData);
    if (!IsAlive()) return;
  }
}

}  // namespace platform
