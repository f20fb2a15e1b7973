#include "framework/states/RunStatics.h"

#include "framework/pooling/PoolingSystem.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "platform/Signals.h"

namespace tovarn {

void ResetRunStatics() {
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
}

}  // namespace tovarn
