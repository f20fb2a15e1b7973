/*
 * Builds the key of the fight: a prefab made of a glow, a picture and a pick-up burst, and the two
 * systems that spawn it and watch for a ball near it. BuildKeySystems reads the settings,
 * registers the prefab and copies the values into the systems once, at build time.
 */
#include "scene/KeysStage.h"

#include "framework/states/GameStateSetuper.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "rewards/ActivateKeySystem.h"
#include "rewards/KeyComponent.h"
#include "rewards/SpawnRandomKeySystem.h"
#include "scene/KeySettings.h"
#include "scene/KeySprites.h"
#include "scene/SceneBuilding.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;

const Color kGold = Color::FromBytes(255, 206, 80);

// Emits steadily: 14 particles a second living 1.2 seconds keep about 17 alive at once. Each grows
// from 0.55 to 1.6, and at 0.45 alpha they overlap into a soft halo.
platform::ParticleSystem& AddGlow(GameObject& root) {
  GameObject& glow = platform::CreateGameObject("Glow", &root.transform());
  auto& system = glow.AddComponent<platform::ParticleSystem>();
  system.startLifetime = 1.2f;
  system.startSpeed = 0.25f;
  system.startSize = 0.55f;
  system.endSize = 1.6f;
  system.startColor = kGold.WithAlpha(0.45f);
  system.rateOverTime = 14;
  system.shape = platform::ParticleShape::Sphere;
  system.shapeRadius = 0.2f;
  system.simulationSpace = platform::ParticleSpace::World;
  return system;
}

// Stays silent until something plays it, because playOnAwake is off. The rate is 0, so its 48
// particles all come from the single burst at time 0, and with loop off they are not repeated.
platform::ParticleSystem& AddBurst(GameObject& root) {
  GameObject& burst = platform::CreateGameObject("PickUp", &root.transform());
  auto& system = burst.AddComponent<platform::ParticleSystem>();
  system.loop = false;
  system.playOnAwake = false;
  system.duration = 0.5f;
  system.startLifetime = 0.7f;
  system.startSpeed = 4.5f;
  system.startSize = 0.22f;
  system.endSize = 0.2f;
  system.startColor = kGold;
  system.gravityModifier = 0.4f;
  system.rateOverTime = 0;
  system.bursts = {{0, 48}};
  system.shape = platform::ParticleShape::Sphere;
  system.shapeRadius = 0.25f;
  // In world space the particles already thrown out stay where they are, even if the key's object
  // moves.
  system.simulationSpace = platform::ParticleSpace::World;
  return system;
}

}  // namespace

const platform::Prefab& RegisterKeyTemplate() {
  // A repeated call returns the prefab already registered, so the name is not registered twice.
  if (const platform::Prefab* registered = platform::PrefabRegistry::Find(kKeyTemplateName)) return *registered;
  return platform::PrefabRegistry::Register(kKeyTemplateName, [](GameObject& root) {
    auto& key = root.AddComponent<KeyComponent>();
    // The glow behind the picture, the burst in front of it.
    key.glowVFX = AddGlow(root);
    GameObject& picture = platform::CreateGameObject("Sprite", &root.transform());
    auto& sprite = picture.AddComponent<platform::SpriteRenderer>();
    sprite.sprite = GoldKeySprite();
    sprite.sortingOrder = 1;
    key.spriteRenderer = sprite;
    auto& burst = AddBurst(root);
    burst.sortingOrder = 2;
    key.activateVFX = burst;
  });
}

void BuildKeySystems(tovarn::GameStateSetuper& game) {
  const KeySettings& settings = KeySettingsAsset();
  GameObject& point = platform::CreateGameObject("KeySpawnPoint");
  point.transform().SetPosition(settings.pointToSpawn);

  auto& spawn = AddSystem<SpawnRandomKeySystem>(game);
  spawn._keyPrefab = &RegisterKeyTemplate();
  spawn.pointToSpawn = point.transform();
  // The systems get raw pointers. These stay valid because the sprites are held by function-local
  // statics in KeySprites.cpp, not by anything in this function.
  spawn.hasKey = GoldKeySprite().get();
  spawn.noKey = KeyOutlineSprite().get();

  auto& activate = AddSystem<ActivateKeySystem>(game);
  // The layer name is turned into a mask here, so SetUpLayers must have named the layers before
  // this runs.
  activate._playerBallLayer = platform::LayerMask::GetMask({settings._playerBallLayer});
  activate._checkBallRadius = settings._checkBallRadius;
  activate._activeKey = GoldKeySprite().get();
  activate._deactiveKey = KeyOutlineSprite().get();
  activate._timeForShowingCounter = settings._timeForShowingCounter;
}

}  // namespace vendaloo
