/*
 * Puts leftovers into static members of Bootstrap, PoolingSystem and UIManager and into a signal,
 * calls ResetRunStatics once, and checks that each is back at its starting value.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkFixture.h"
#include "framework/events/GameSignals.h"
#include "framework/pooling/PoolingSystem.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "platform/Signals.h"

namespace tovarn {
namespace {

using testing::FrameworkTest;

class RunStaticsTest : public FrameworkTest {};

TEST_F(RunStaticsTest, ResetLeavesEveryRunWideStaticAsAFreshRunFindsIt) {
  Bootstrap::OnSaveEvent.Add([] {});
  Bootstrap::OnStateChangedEvent.Add([](EGamestate) {});
  // Set directly, with no state machine built; the reset has to bring back the value-initialised
  // enumerator.
  Bootstrap::lastState = EGamestate::Game;
  Bootstrap::itemsToInject.push_back(std::make_shared<platform::Object>());
  PoolingSystem::baseCapacity = 3;
  // An empty entry is enough, since only the presence of the key matters to the check for an empty
  // map.
  UIManager::stateScreens[EGamestate::Menu] = {};
  platform::SignalHub::Get<SettingsClosedSignal>().AddListener([] {});

  ResetRunStatics();

  EXPECT_FALSE(Bootstrap::OnSaveEvent.HasHandlers());
  EXPECT_FALSE(Bootstrap::OnStateChangedEvent.HasHandlers());
  EXPECT_EQ(Bootstrap::lastState, EGamestate{});
  EXPECT_TRUE(Bootstrap::itemsToInject.empty());
  EXPECT_EQ(PoolingSystem::baseCapacity, PoolingSystem::kDefaultBaseCapacity);
  EXPECT_TRUE(UIManager::stateScreens.empty());
  EXPECT_EQ(platform::SignalHub::Get<SettingsClosedSignal>().listenerCount(), 0u);
}

}  // namespace
}  // namespace tovarn
