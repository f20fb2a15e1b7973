#pragma once
// AnalyticsSdk: the analytics package; the game only starts it.
#include "platform/Log.h"

namespace platform {

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void Initialize() = 0;
  virtual bool initialized() const = 0;
};

class StandInAnalytics : public AnalyticsSdk {
 public:
  void Initialize() override {
    if (initialized_) return;
    initialized_ = true;
    Log::Info("Analytics stand-in initialised");
  }
  bool initialized() const override { return initialized_; }

 private:
  bool initialized_ = false;
};

// Test double: counts the calls, so a test sees a second start-up.
class ScriptedAnalytics : public AnalyticsSdk {
 public:
  void Initialize() override { ++initializeCalls; }
  bool initialized() const override { return initializeCalls > 0; }
  int initializeCalls = 0;
};

}  // namespace platform
