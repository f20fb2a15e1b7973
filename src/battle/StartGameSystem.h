#pragma once
// StartGameSystem: the start button of the details stage. It appears once the fighter is whole
// (every zone reached, every detail placed, the balls spawned); its click launches the fight,
// and half a second later the Game state begins.
#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace vendaloo {

class StartGameSystem : public tovarn::GameSystemWithScreen<tovarn::DrawingUIScreen>, public tovarn::IIniting {
 public:
  static constexpr float kDelayBeforeFight = 0.5f;

  // Scene data: a decoration hidden at the launch.
  platform::Ref<platform::GameObject> ball;

  void OnInit() override;
  void Activate();
  void ShowButton();
  void PrepareForGame();

 private:
  void SetEnemyBallsKinematic(bool kinematic);
  platform::Routine PrepareForNextState();
  bool launched_ = false;
};

}  // namespace vendaloo
