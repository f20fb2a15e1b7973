#pragma once
// A headless engine with in-memory prefs and the run-wide statics reset around each test.
#include <gtest/gtest.h>

#include <memory>

#include "framework/states/RunStatics.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace tovarn::testing {

class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    ResetRunStatics();
  }
  ~FrameworkTest() override { ResetRunStatics(); }

  void Frames(int count) { engine.Ticks(count, 1.0f / 50.0f); }

  platform::Engine engine;
};

}  // namespace tovarn::testing
