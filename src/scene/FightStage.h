#pragma once
// The fight's part of the scene: the camera rig on "Main Camera" (the drawing's framing hands
// over to it when the fight starts), the fight screen's joystick and edge arrow, the result
// panels, the start button of the details stage and the bullet template.
#include <memory>

#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "scene/SceneParts.h"

namespace platform {
class Animator;
class Material;
class MultiTargetCamera;
class ParticleSystem;
class VirtualCamera;
}  // namespace platform

namespace vendaloo {

struct FightRig {
  platform::Ref<platform::Animator> cameraAnimator;
  platform::Ref<platform::VirtualCamera> bothCamera;
  platform::Ref<platform::VirtualCamera> playerCamera;
  platform::Ref<platform::MultiTargetCamera> multiTarget;  // on "Both"
  platform::Ref<platform::ParticleSystem> explosion;
};

// Once per scene load, after the screens and the drawing stage.
FightRig BuildFightRig(const SceneParts& scene);
const platform::Prefab& RegisterBulletTemplate();
std::shared_ptr<platform::Material> EnemyBulletMaterial();

}  // namespace vendaloo
