#pragma once
// SelectBallSkinSystem: turns the worn ball skin into the meshes and materials that the ball
// pool, the bullets and the effects read from GameData. A skin with further looks is worn in
// turns, ball by ball.
#include <vector>

#include "framework/states/GameSystem.h"

namespace platform {
class GameObject;
}

namespace vendaloo {

class ShadersColorConfig;

class SelectBallSkinSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  ShadersColorConfig* shadersColorConfig = nullptr;  // scene value, not read here

  void OnInit() override;
  void ChooseBallSkin(platform::GameObject* go1, const std::vector<platform::GameObject*>& secondaryGos);
};

}  // namespace vendaloo
