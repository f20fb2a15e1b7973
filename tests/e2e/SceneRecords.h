#pragma once
// What a whole-game test reads off the running scene: the injected records and the state.
#include "framework/states/Bootstrap.h"

namespace vendaloo::e2e {

// The scene's injected record of class T (GameData, PlayerData...), null before the scene made it.
template <class T>
T* Record() {
  for (const auto& item : tovarn::Bootstrap::itemsToInject)
    if (auto* record = dynamic_cast<T*>(item.get())) return record;
  return nullptr;
}

// The current state, or the first one before any state runs.
inline tovarn::EGamestate State() {
  return tovarn::Bootstrap::currentState ? tovarn::Bootstrap::GetCurrentGamestate() : tovarn::EGamestate{};
}

}  // namespace vendaloo::e2e
