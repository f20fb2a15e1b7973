#pragma once
// A headless engine with in-memory prefs and the framework's statics reset around each test.
#include <gtest/gtest.h>

#include <memory>

#include "framework/pooling/PoolingSystem.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Signals.h"

namespace tovarn::testing {

inline void ResetFrameworkStatics() {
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
  PoolingSystem::baseCapacity = 16;
  UIManager::stateScreens.clear();
  UIManager::uiScreens.clear();
  platform::SignalHub::ClearAll();
}

class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    ResetFrameworkStatics();
  }
  ~FrameworkTest() override { ResetFrameworkStatics(); }

  void Frames(int count) { engine.Ticks(count, 1.0f / 50.0f); }

  platform::Engine engine;
};

}  // namespace tovarn::testing
