#pragma once
// GameSystemWithScreen<T>: a game system bound to the screen registered under class T.
#include "framework/screens/UIManager.h"
#include "framework/states/GameSystem.h"

namespace tovarn {

template <class T>
class GameSystemWithScreen : public GameSystem {
 public:
  // Runs before injection; a class without a registered screen is an error.
  void Start() override { screen = &UIManager::GetUIScreen<T>(); }

 protected:
  T* screen = nullptr;
};

}  // namespace tovarn
