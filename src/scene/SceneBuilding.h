#pragma once
// Adding a component whose creation handler reads its scene data: the data is set first, as an
// editor would have saved it, and the handler runs after.
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace vendaloo {

template <class T, class Setup>
T& AddConfigured(platform::GameObject& object, Setup setup) {
  platform::DeferredAwake deferred(object.scene());
  T& component = object.AddComponent<T>();
  setup(component);
  deferred.Close(object);
  return component;
}

}  // namespace vendaloo
