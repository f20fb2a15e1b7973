#pragma once
// ActivateKeySystem: picks the level's key up when a ball of the player's fighter comes within
// reach of it, counts it in the level's stored keys and slides the key counter in for a moment.
#include <cstdint>

#include "framework/screens/GameUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class Sprite;
}

namespace vendaloo {

class KeyComponent;

class ActivateKeySystem : public tovarn::GameSystemWithScreen<tovarn::GameUIScreen>,
                          public tovarn::IIniting,
                          public tovarn::IFixedUpdating {
 public:
  static constexpr float kCounterDelaySeconds = 0.5f;

  // Scene data.
  std::uint32_t _playerBallLayer = 0;
  float _checkBallRadius = 1;
  const platform::Sprite* _activeKey = nullptr;
  const platform::Sprite* _deactiveKey = nullptr;
  float _timeForShowingCounter = 2;

  bool _wasActivated = false;
  platform::Ref<KeyComponent> keyComponent;

  void OnInit() override;
  void OnFixedUpdate() override;
  void SetKey(KeyComponent& key);
  void Activate();
  void UpdateUICounter();
  void AddKeyToInv();

 private:
  platform::Routine ShowUICounter();

  platform::RoutineHandle counterRoutine_;
};

}  // namespace vendaloo
