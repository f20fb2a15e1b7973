/*
 * Raises the two hub events that need more than a plain forward: one also dispatches a daily
 * mission step, the other is capped per frame.
 */
#include "framework/events/EventManager.h"

#include "framework/events/GameSignals.h"

namespace tovarn {

void EventManager::InkOver() {
  OnInkOver.Invoke();
  platform::SignalHub::Get<DailyMissionSignal>().Dispatch(EDailyMissionType::SpendInk);
}

void EventManager::SpawnVFX(platform::Transform* parent, EVFXType type, bool contactToParent) {
  if (particles > maxParticlesPerFrame) return;
  OnSpawnVFX.Invoke(parent, type, contactToParent);
  ++particles;
}

}  // namespace tovarn
