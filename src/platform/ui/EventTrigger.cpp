#include "platform/ui/EventTrigger.h"

namespace platform {

void EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
  for (Entry& entry : triggers) {
    if (entry.eventID != type) continue;
    entry.callback.AddListener(std::move(listener));
    return;
  }
  triggers.push_back({type, {}});
  triggers.back().callback.AddListener(std::move(listener));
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
