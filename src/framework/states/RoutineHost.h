#pragma once
// RoutineHost: runs routines for the framework's plain objects (states, the state machine,
// pools), which are no components themselves. The host object belongs to the current
// scene, so a scene load stops whatever was still pending there.
#include "platform/Component.h"
#include "platform/Routine.h"

namespace tovarn {

class RoutineHost : public platform::Component {
 public:
  static platform::RoutineHandle Run(platform::Routine routine);
  static void Stop(const platform::RoutineHandle& handle);
};

}  // namespace tovarn
