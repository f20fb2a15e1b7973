/*
 * Puts the run-wide state back to its starting values in one call. Layers above add their own
 * resets to a list, which runs before the framework's own state is cleared.
 */
#include "framework/states/RunStatics.h"

#include <vector>

#include "framework/pooling/PoolingSystem.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "platform/Prefab.h"
#include "platform/Signals.h"

namespace tovarn {

namespace {
std::vector<std::function<void()>>& HandedOverResets() {
  // Built on first use, so a reset can be handed over even during static initialization of another
  // source file.
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void AddRunStaticsReset(std::function<void()> reset) { HandedOverResets().push_back(std::move(reset)); }

void ResetRunStatics() {
  // The list itself is kept, so each reset handed over runs again at every later call.
  for (const auto& reset : HandedOverResets()) reset();
  Bootstrap::ResetStateEvents();
  Bootstrap::currentState.reset();
  Bootstrap::lastState = EGamestate{};
  Bootstrap::gameStates.clear();
  Bootstrap::systems.clear();
  Bootstrap::itemsToInject.clear();
  PoolingSystem::Clear();
  PoolingSystem::dataDictionary.clear();
  PoolingSystem::poolDictionary.clear();
  PoolingSystem::objectGroupDictinary.clear();
  PoolingSystem::baseCapacity = PoolingSystem::kDefaultBaseCapacity;
  UIManager::stateScreens.clear();
  UIManager::uiScreens.clear();
  UIManager::background.Reset();
  platform::SignalHub::ClearAll();
  platform::PrefabRegistry::Clear();
}

}  // namespace tovarn
