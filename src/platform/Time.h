#pragma once
// Frame and game time, written by the engine at each frame and physics step.
namespace platform {

struct Time {
  static inline float deltaTime = 0;          // game time of this frame; the step inside physics steps
  static inline float unscaledDeltaTime = 0;  // real time of this frame
  static inline double time = 0;              // game time since start
  static inline double unscaledTime = 0;      // real time since start, frame-stamped
  static inline double realtimeSinceStartup = 0;
  static inline float fixedDeltaTime = 0.02f;  // game time of one physics step; may change between steps
  static inline double fixedTime = 0;
  static inline float timeScale = 1;
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline long long frameCount = 0;
  static inline int targetFrameRate = -1;
  static inline bool inFixedTimeStep = false;

  // Clock times are sums of float frame steps, so 50 steps of 0.02 s fall a hair short of
  // one second; a wait counts as over within this margin.
  static constexpr double kWaitTolerance = 1e-6;
  static bool Reached(double now, double until) { return now + kWaitTolerance >= until; }

  static void Reset() {
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = realtimeSinceStartup = fixedTime = 0;
    fixedDeltaTime = 0.02f;
    timeScale = 1;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    targetFrameRate = -1;
    inFixedTimeStep = false;
  }
};

}  // namespace platform
