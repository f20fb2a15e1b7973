#pragma once
// Adding a component whose creation handler reads its scene data: the data is set first, as an
// editor would have saved it, and the handler runs after.
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace vendaloo {

template <class T, class Setup>
T& AddConfigured(platform::GameObject& object, Setup setup) {
  platform::Scene& scene = object.scene();
  scene.BeginDeferredAwake();
  T& component = object.AddComponent<T>();
  setup(component);
  scene.EndDeferredAwake(object);
  return component;
}

}  // namespace vendaloo
