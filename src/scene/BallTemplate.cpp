/*
 * Builds balls from code instead of from an asset. BuildBall puts body, collider, look and game
 * components on a given object, and RegisterBallTemplate wraps it in a registry entry for the
 * player's free-moving ball. The template's balls share the one material that BallTemplateMaterial
 * hands out.
 */
#include "scene/BallTemplate.h"

#include <memory>

#include "model/BallComponent.h"
#include "model/BallHealthComponent.h"
#include "model/BallViewComponent.h"
#include "model/StructureOfBall.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "scene/Layers.h"

namespace vendaloo {

namespace {

constexpr float kBallMass = 1.0f;
constexpr int kBallDamage = 10;

}  // namespace

// Layer, material and kinematic state are left to the caller; size, mass and damage are the same
// for every ball built here.
void BuildBall(platform::GameObject& root, int layer, std::shared_ptr<platform::Material> material, bool kinematic) {
  root.transform().SetLocalScale(glm::vec3(kBallSize));
  root.SetLayer(layer);

  auto& body = root.AddComponent<platform::Rigidbody>();
  body.SetMass(kBallMass);
  body.SetUseGravity(false);
  body.SetIsKinematic(kinematic);
  // The radius is in the root's local units: 0.5 at a scale of 0.3 is 0.15 in the world, half of
  // kBallSize. Changing the scale therefore resizes the collider too.
  root.AddComponent<platform::SphereCollider>().SetRadius(0.5f);

  root.AddComponent<platform::MeshFilter>().sharedMesh = platform::PrimitiveMesh(platform::PrimitiveType::Sphere);
  root.AddComponent<platform::MeshRenderer>().SetSharedMaterial(std::move(material));

  root.AddComponent<BallHealthComponent>();
  auto& ball = root.AddComponent<BallComponent>();
  ball.SetBallDamage(kBallDamage);
  // The mask holds both sides' ball layers, whichever layer this ball itself is on.
  ball.ballLayer = platform::LayerTable::Bit(kPlayerBallLayer) | platform::LayerTable::Bit(kEnemyBallLayer);
  root.AddComponent<StructureOfBall>();
  root.AddComponent<BallViewComponent>();
}

std::shared_ptr<platform::Material> BallTemplateMaterial() {
  // Worn until the player's ball skin dresses the ball.
  static const auto material =
      std::make_shared<platform::Material>(platform::Shaders::kStandard, platform::Color::FromBytes(255, 196, 64));
  // Every caller gets the same instance, created on the first call, so changing its colour changes
  // everything that still wears it.
  return material;
}

const platform::Prefab& RegisterBallTemplate() {
  const std::shared_ptr<platform::Material> material = BallTemplateMaterial();
  // The builder captures the shared pointer by value, which keeps the material alive for as long
  // as the builder exists.
  return platform::PrefabRegistry::Register(kBallTemplateName, [material](platform::GameObject& root) {
    BuildBall(root, kPlayerBallLayer, material, false);
  });
}

}  // namespace vendaloo
