#pragma once
// Small helpers the stage builders share.
#include "framework/states/GameStateSetuper.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TypeName.h"

namespace vendaloo {

// Adding a component whose creation handler reads its scene data: the data is set first, as an
// editor would have saved it, and the handler runs after.
template <class T, class Setup>
T& AddConfigured(platform::GameObject& object, Setup setup) {
  platform::DeferredAwake deferred(object.scene());
  T& component = object.AddComponent<T>();
  setup(component);
  deferred.Close(object);
  return component;
}

// A system of a state on its own child of the state, named after its class ("BallsPool"), in
// the order the stage adds them.
template <class S>
S& AddSystem(tovarn::GameStateSetuper& state) {
  return platform::CreateGameObject(platform::ClassName(typeid(S)), &state.transform()).AddComponent<S>();
}

}  // namespace vendaloo
