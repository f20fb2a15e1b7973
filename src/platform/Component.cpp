/*
 * Forwards a component's requests to its object, its scene and the current engine's routines, so
 * gameObject_ must be set before most of these calls.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name; }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again never reaches the scene.
  if (enabled_ == enabled) return;
  gameObject_->scene().SetComponentEnabled(*this, enabled);
}

// IsAlive is tested before the object is asked about its hierarchy.
bool Component::isActiveAndEnabled() const { return enabled_ && IsAlive() && gameObject_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { Engine::Current().routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Current().routines().StopAll(*this); }

}  // namespace platform
