/*
 * Runs routines on one shared component, created on first use and again when the old one is gone
 * or inactive.
 */
#include "framework/states/RoutineHost.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace tovarn {

namespace {
platform::Ref<RoutineHost> host;

RoutineHost& Host() {
  if (!host || !host->gameObject().activeInHierarchy())
    host = platform::Ref<RoutineHost>(platform::CreateGameObject("[Tovarn] Routines").AddComponent<RoutineHost>());
  return *host;
}
}  // namespace

platform::RoutineHandle RoutineHost::Run(platform::Routine routine) { return Host().StartRoutine(std::move(routine)); }

void RoutineHost::Stop(const platform::RoutineHandle& handle) {
  // Creates no host: without one there is no routine to stop.
  if (host) host->StopRoutine(handle);
}

}  // namespace tovarn
