#pragma once
// HapticsService: the phone's vibration motor. Nothing plays while the global switch is off.
#include <string>
#include <vector>

namespace platform {

enum class HapticPattern { Success, Warning, Selection };

const char* HapticPatternName(HapticPattern pattern);

class HapticsService {
 public:
  virtual ~HapticsService() = default;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool enabled() const = 0;
  virtual void Vibrate() = 0;
  virtual void Play(HapticPattern pattern) = 0;
};

// Builds without a motor: honours the switch and counts what would have played.
class StandInHaptics : public HapticsService {
 public:
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool enabled() const override { return enabled_; }
  void Vibrate() override {
    if (enabled_) ++played_;
  }
  void Play(HapticPattern) override {
    if (enabled_) ++played_;
  }
  int playedCount() const { return played_; }

 private:
  bool enabled_ = true;
  int played_ = 0;
};

// Test double: records what played, in order ("Vibrate", "Success", "Warning", "Selection").
class ScriptedHaptics : public HapticsService {
 public:
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool enabled() const override { return enabled_; }
  void Vibrate() override {
    if (enabled_) played.push_back("Vibrate");
  }
  void Play(HapticPattern pattern) override {
    if (enabled_) played.push_back(HapticPatternName(pattern));
  }

  std::vector<std::string> played;

 private:
  bool enabled_ = true;
};

}  // namespace platform
