/*
 * Lets a test act as the shop and the blueprint menu do and then look at the resulting fighter.
 * The first ApplySkin creates the fighter and later calls change its model; PickBluePrint replaces
 * its blueprint. Player() is therefore valid only after the first ApplySkin. The ids "Default",
 * "Pirate" and "War" lead to the blueprints with three zones, with two zones and with built-in
 * guns.
 */
#pragma once
// The player's fighter set up as a level does it: two small blueprints (three zones and two
// zones), a character template and two character models, and the fighter system listening.
#include <memory>
#include <string>

#include "DrawingFixture.h"
#include "drawing/BluePrintData.h"
#include "drawing/BluePrintsConfig.h"
#include "drawing/CreateObjectsOnPlaneSystem.h"
#include "model/BluePrint.h"
#include "model/CharacterComponent.h"
#include "model/GunItemComponent.h"
#include "model/ShootingComponent.h"
#include "platform/Prefab.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scene/BluePrintTemplates.h"

namespace vendaloo::testing {

// The order of the parts matters: tests reach the seat, the rotor and the foot as components 0, 1
// and 2. Positions are relative to the fighter, so the character's seat at (0, 0.5) becomes (10,
// 0.5, 0) in the world.
inline constexpr const char* kThreeZones = R"({
  "characterSeat": [0, 0.5],
  "parts": [
    {"name": "Seat", "kind": "seat", "position": [0, 0], "size": [1, 0.4, 0.5], "zone": [0.2, 0.2, 1], "joinBox": [0.6, 0.5, 0.4]},
    {"name": "Rotor", "kind": "rotor", "position": [-2, 2], "size": [0.4, 0.4, 0.4], "zone": [0.2, 0.2, 1], "joinBox": [0.4, 0.4, 0.4]},
    {"name": "Foot", "kind": "foot", "position": [2, -2], "size": [0.4, 0.4, 0.4], "zone": [0.2, 0.2, 1], "joinBox": [0.4, 0.4, 0.4]}
  ]})";
// Has one zone fewer and another seat than the first blueprint, so a swap shows in both. The
// character moves to (11, 1, 0).
inline constexpr const char* kTwoZones = R"({
  "characterSeat": [1, 1],
  "parts": [
    {"name": "Seat", "kind": "seat", "position": [1, 0.6], "size": [1, 0.4, 0.5], "zone": [0.2, 0.2, 1], "joinBox": [0.6, 0.5, 0.4]},
    {"name": "Rotor", "kind": "rotor", "horizontal": true, "position": [3, 3], "size": [0.4, 0.4, 0.4], "zone": [0.2, 0.2, 1], "joinBox": [0.4, 0.4, 0.4]}
  ]})";

// A model is no more than an Animator under a given name, and that name is how a test tells which
// model the character wears.
inline const platform::Prefab& ModelTemplate(const std::string& name) {
  return platform::PrefabRegistry::Register(
      name, [](platform::GameObject& root) { root.AddComponent<platform::Animator>(); });
}

// A blueprint without zones that brings two guns of its own.
inline const platform::Prefab& ArmedBluePrint() {
  return platform::PrefabRegistry::Register("TestArmed", [](platform::GameObject& root) {
    auto& bluePrint = root.AddComponent<BluePrint>();
    // A character place is needed even in a blueprint without zones, because the character is
    // seated by it.
    bluePrint.CharacterSpawnPlace = platform::CreateGameObject("Seat", &root.transform()).transform();
    for (const char* name : {"GunLeft", "GunRight"}) {
      platform::GameObject& gun = platform::CreateGameObject(name, &root.transform());
      // Each gun carries both components, so it should be counted among the fighter's details and
      // among its shooting parts.
      gun.AddComponent<GunItemComponent>();
      gun.AddComponent<ShootingComponent>();
    }
  });
}

class FighterTest : public DrawingTest {
 protected:
  FighterTest() {
    // Each theme is given a pointer to its template, and the fighter system picks from these by
    // the selected blueprint.
    config_.bluePrintVariants = {{ThemeType::Default, &RegisterBluePrintTemplate("TestThreeZones", kThreeZones)},
                                 {ThemeType::Pirate, &RegisterBluePrintTemplate("TestTwoZones", kTwoZones)},
                                 {ThemeType::War, &ArmedBluePrint()}};
    // The record is made by hand because no system here loads it. Adding "Default" also selects
    // it, so the first fighter gets three zones.
    game->BluePrintData = std::make_shared<BluePrintData>();
    game->BluePrintData->AddBluePrint("Default");
    fighter = &AddSystem<CreateObjectsOnPlaneSystem>();
    fighter->bluePrintsConfig = &config_;
    fighter->characterPrefab = &platform::PrefabRegistry::Register("TestCharacter", [](platform::GameObject& root) {
      root.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
      root.AddComponent<platform::CapsuleCollider>();
      root.AddComponent<CharacterComponent>();
    });
    platform::GameObject& spawn = platform::CreateGameObject("Spawn");
    // Away from the origin, so that a position check fails if the blueprint's offset is not added
    // to the spawn place.
    spawn.transform().SetPosition({10, 0, 0});
    fighter->playerSpawnTransform = spawn.transform();
    Frames(1);
    fighter->OnInit();
  }

  void ApplySkin(const std::string& model) { game->shopCallBacks.OnCharacterSkinChagnge.Invoke(&ModelTemplate(model)); }

  // Selects an unlocked blueprint as the blueprint menu does (the record listens with order 0).
  void PickBluePrint(const std::string& id) {
    // The record is changed before the signal goes out, so a listener that reads it already finds
    // the new choice. The separate selection matters for a blueprint unlocked earlier, such as
    // going back to "Default", where adding it again selects nothing.
    game->BluePrintData->AddBluePrint(id);
    game->BluePrintData->SelectBluePrint(id);
    platform::SignalHub::Get<tovarn::SelectBluePrintSignal>().Dispatch(id);
  }

  PlaneComponent& Player() { return *game->playerPlane; }

  CreateObjectsOnPlaneSystem* fighter = nullptr;

 private:
  // The system holds a pointer to this config, so it is a member and not a local of the
  // constructor.
  BluePrintsConfig config_;
};

}  // namespace vendaloo::testing
