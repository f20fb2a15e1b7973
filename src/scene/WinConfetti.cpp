/*
 * Builds one particle emitter per colour under a group parented to the camera, registers each with
 * the VFXSpawn on that group, and returns that component for the caller to play. The emitters
 * neither start by themselves nor loop, so each play is a single shower.
 */
#include "scene/WinConfetti.h"

#include "model/VFXSpawn.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace vendaloo {

namespace {
const platform::Color kConfettiColors[] = {platform::Color::FromBytes(255, 196, 40),
                                           platform::Color::FromBytes(240, 80, 150),
                                           platform::Color::FromBytes(70, 190, 255)};
}  // namespace

VFXSpawn& BuildWinConfetti(platform::Camera& camera) {
  platform::GameObject& group = platform::CreateGameObject("WinConfetti", &camera.transform());
  // Above the view's centre, a little in front: the pieces fall through the picture.
  group.transform().SetLocalPosition({0, 3.2f, 7});
  auto& spawn = group.AddComponent<VFXSpawn>();
  // Starts one step left of centre, so the three emitters sit at -1.6, 0 and 1.6. Another colour
  // would need a new start to keep the row centred.
  float offset = -1.6f;
  for (const platform::Color& color : kConfettiColors) {
    platform::GameObject& object = platform::CreateGameObject("Confetti", &group.transform());
    // Side by side, so pieces of one colour never hide those of another.
    object.transform().SetLocalPosition({offset, 0, 0});
    offset += 1.6f;
    auto& effect = object.AddComponent<platform::ParticleSystem>();
    effect.playOnAwake = false;
    effect.loop = false;
    effect.duration = 1.2f;
    effect.startLifetime = 3.5f;
    effect.startSpeed = 3.5f;
    effect.startSize = 0.16f;
    effect.endSize = 0.8f;
    effect.startColor = color;
    effect.endColor = platform::Color::White().WithAlpha(0.2f);
    effect.gravityModifier = 0.25f;
    effect.shape = platform::ParticleShape::Sphere;
    effect.shapeRadius = 2.5f;
    effect.rateOverTime = 30;
    // With the rate above, an emitter gives 40 pieces at once and about 30 * 1.2 = 36 more, and
    // the last fade 1.2 + 3.5 = 4.7 seconds after the start.
    effect.bursts = {{0, 40}};
    effect.simulationSpace = platform::ParticleSpace::World;
    spawn.spawnedObejcts.emplace_back(effect);
  }
  return spawn;
}

}  // namespace vendaloo
