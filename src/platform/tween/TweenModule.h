#pragma once
// TweenModule: plays the tweens of the running engine, after the routines and before LateUpdate.
// A tween created during a frame first moves in the next frame, so a tween of d seconds ends
// d seconds of frames after the frame that created it, as a wait of d seconds would.
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/tween/TweenCore.h"

namespace platform {

class TweenModule : public EngineModule {
 public:
  ~TweenModule() override;

  static TweenModule& Current() { return Engine::Current().Module<TweenModule>(); }

  void Add(std::shared_ptr<TweenCore> tween);
  void AfterUpdate() override;
  // A scene load keeps only the tweens linked to a target that survives it: a tween without a
  // target cannot tell whether what its callbacks touch is still there.
  void BeforeSceneLoad() override;

  int KillTarget(const void* key, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const void* key) const;
  int activeCount() const;

 private:
  std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace platform
