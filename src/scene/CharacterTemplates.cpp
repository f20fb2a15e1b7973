#include "scene/CharacterTemplates.h"

#include <glm/glm.hpp>

#include "model/CharacterComponent.h"
#include "model/CollidersStorage.h"
#include "model/HitBoxComponent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/tween/Tween.h"
#include "scene/Layers.h"
#include "scene/SceneColors.h"

namespace vendaloo {

namespace {

using platform::GameObject;

void AddModelPiece(platform::PrimitiveType type, const std::string& name, platform::Transform& parent,
                   glm::vec3 position, glm::vec3 scale, const std::string& color) {
  GameObject& piece = platform::CreatePrimitive(type, name, &parent);
  piece.transform().SetLocalPosition(position);
  piece.transform().SetLocalScale(scale);
  piece.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(SharedLitMaterial(ParseHexColor(color)));
}

// A ragdoll bone: kinematic while the pilot flies, a falling piece once it has lost. Its small
// collider meets only the ground, so the bones never push the fight around.
GameObject& AddBone(const std::string& name, platform::Transform& parent, glm::vec3 position, float radius) {
  GameObject& bone = platform::CreateGameObject(name, &parent);
  bone.SetLayer(kOnlyGroundLayer);
  bone.transform().SetLocalPosition(position);
  auto& body = bone.AddComponent<platform::Rigidbody>();
  body.SetMass(0.2f);
  body.SetIsKinematic(true);
  bone.AddComponent<platform::SphereCollider>().SetRadius(radius);
  return bone;
}

// A trigger on its own kinematic body, so that bullets and balls report it by itself.
platform::Collider& AddHitBox(const std::string& name, platform::Transform& bone, glm::vec3 size) {
  GameObject& object = platform::CreateGameObject(name, &bone);
  object.SetLayer(kHitBoxLayer);
  object.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
  auto& box = object.AddComponent<platform::BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  auto& hitBox = object.AddComponent<HitBoxComponent>();
  hitBox.groundLayer = platform::LayerTable::Bit(kGroundLayer);
  hitBox.ballLayer = platform::LayerTable::Bit(kPlayerBallLayer) | platform::LayerTable::Bit(kEnemyBallLayer);
  return box;
}

}  // namespace

// The pivot is at the pilot's feet, on the blueprint's seat. Kinematic while steered; once
// released it falls like any body. Its main collider is solid, so a falling winner lands.
const platform::Prefab& RegisterCharacter() {
  return platform::PrefabRegistry::Register("Character", [](GameObject& root) {
    root.SetLayer(kSpawningObjectsLayer);
    auto& body = root.AddComponent<platform::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(true);
    auto& capsule = root.AddComponent<platform::CapsuleCollider>();
    capsule.SetRadius(0.17f);
    capsule.SetHeight(0.78f);
    capsule.SetCenter({0, 0.39f, 0});
    auto& character = root.AddComponent<CharacterComponent>();
    character._collider = capsule;
    character.pointToCheckConnections = root.transform();
  });
}

PilotRig BuildPilotRig(GameObject& root, const std::string& bodyColor, const std::string& headColor) {
  platform::Transform& t = root.transform();
  // The body's renderer comes first: the character tints the first renderer it finds.
  GameObject& torso = AddBone("BodyBone", t, {0, 0.3f, 0}, 0.12f);
  AddModelPiece(platform::PrimitiveType::Capsule, "Body", torso.transform(), {0, 0, 0}, {0.3f, 0.2f, 0.26f}, bodyColor);
  GameObject& head = AddBone("HeadBone", t, {0, 0.64f, 0}, 0.13f);
  AddModelPiece(platform::PrimitiveType::Sphere, "Head", head.transform(), {0, 0, 0}, glm::vec3(0.27f), headColor);
  for (float side : {-1.0f, 1.0f}) {
    const std::string suffix = side < 0 ? "L" : "R";
    GameObject& arm = AddBone("Arm" + suffix, t, {side * 0.2f, 0.36f, 0}, 0.05f);
    AddModelPiece(platform::PrimitiveType::Capsule, "ArmMesh", arm.transform(), {0, 0, 0}, {0.08f, 0.1f, 0.08f},
                  bodyColor);
    GameObject& leg = AddBone("Leg" + suffix, t, {side * 0.08f, 0.08f, 0}, 0.05f);
    AddModelPiece(platform::PrimitiveType::Capsule, "LegMesh", leg.transform(), {0, 0, 0}, {0.09f, 0.09f, 0.09f},
                  "#23324F");
  }
  auto& storage = root.AddComponent<CollidersStorage>();
  storage.Colliders.emplace_back(AddHitBox("BodyHitBox", torso.transform(), {0.34f, 0.46f, 0.3f}));
  storage.Colliders.emplace_back(AddHitBox("HeadHitBox", head.transform(), {0.3f, 0.3f, 0.3f}));
  auto& animator = root.AddComponent<platform::Animator>();
  // The jolt of a touch.
  animator.OnTrigger("Collision", [](platform::Animator& a) {
    // Touches come many a second once a pilot is down: each jolt starts from the model's own
    // size, or the punches would build on each other and blow the model up.
    platform::Tween::KillTweensOf(a.transform());
    a.transform().SetLocalScale(glm::vec3(1));
    platform::Tween::PunchScale(a.transform(), glm::vec3(0.25f), 0.35f);
  });
  return {&torso.transform(), &head.transform()};
}

const platform::Prefab& RegisterCharacterModel(const std::string& name, const std::string& bodyColor) {
  return platform::PrefabRegistry::Register(name, [bodyColor](GameObject& root) {
    const PilotRig rig = BuildPilotRig(root, bodyColor, "#F4C9A0");
    AddModelPiece(platform::PrimitiveType::Cube, "Visor", *rig.head, {0, 0.02f, -0.12f}, {0.2f, 0.07f, 0.05f},
                  "#23324F");
    AddModelPiece(platform::PrimitiveType::Sphere, "Helmet", *rig.head, {0, 0.08f, 0.02f}, {0.29f, 0.16f, 0.28f},
                  "#F2F2F2");
  });
}

}  // namespace vendaloo
