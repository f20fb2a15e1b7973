#pragma once
// CameraMovingSystem: the fight's camera rig (the two-fighter view, then the player's view once
// the match is decided) and the blow-up watch: a character that jumps farther than the limit in
// one physics step is torn out of its fighter and its side loses.
#include <glm/glm.hpp>

#include "framework/states/EGamestate.h"
#include "framework/states/GameSystem.h"
#include "platform/Ref.h"

namespace platform {
class Animator;
class ParticleSystem;
class VirtualCamera;
}  // namespace platform

namespace vendaloo {

class CharacterComponent;

class CameraMovingSystem : public tovarn::GameSystem, public tovarn::IIniting, public tovarn::IFixedUpdating {
 public:
  static constexpr int kFightFrameRate = 50;

  // Scene data.
  platform::Ref<platform::Animator> cameraAnimator;
  platform::Ref<platform::VirtualCamera> bothCamera;
  platform::Ref<platform::VirtualCamera> playerCamera;
  float explosinionDistanceLimit = 3;
  platform::Ref<platform::ParticleSystem> explosion;

  glm::vec3 playerPreviousPosition{0}, playerCurrentPosition{0};
  glm::vec3 enemyPreviousPosition{0}, enemyCurrentPosition{0};

  void OnInit() override;
  void OnFixedUpdate() override;
  void ShowOnlyPlayer(tovarn::EGamestate state);

 private:
  void BlowUp(CharacterComponent& character, const glm::vec3& previous);
  CharacterComponent* Player() const;
  CharacterComponent* Enemy() const;
};

}  // namespace vendaloo
