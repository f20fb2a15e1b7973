#pragma once
// CreateObjectsOnPlaneSystem: owns the player's fighter from the level's set-up to the fight.
// It creates the fighter with the selected blueprint and the character when the character
// skin is first applied, swaps the blueprint when another is chosen, swaps the character's
// model on every skin change, joins the blueprint parts to what overlaps them when the fight
// is launched and lets the parts go dynamic when the fight begins.
#include <string>
#include <vector>

#include "framework/states/EGamestate.h"
#include "framework/states/GameSystem.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace vendaloo {

class BluePrint;
class BluePrintsConfig;
class PlaneComponent;
class PlaneElementComponent;
class SpawningObjectComponent;

class CreateObjectsOnPlaneSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene values.
  const BluePrintsConfig* bluePrintsConfig = nullptr;
  const platform::Prefab* characterPrefab = nullptr;
  platform::Ref<platform::Transform> playerSpawnTransform;

  const platform::Prefab* _characterModel = nullptr;
  std::vector<platform::Ref<SpawningObjectComponent>> spawningObjectComponents;
  bool _wasSpawned = false;

  void OnInit() override;

  void SetCharacterModel(const platform::Prefab* modelGO);
  void FirstSpawn();
  void CreatePlane();
  void SpawnBluePrint(const std::string& id);
  void GetComponentsFromBluePrint(BluePrint& bluePrint);
  void DeleteOldModel();
  void SpawnModel();
  void PrepareToGameState();
  void ActivateOnGameStart(tovarn::EGamestate state);
  void SetSpawningObjectsConnection(PlaneComponent& planeComponent);
  void AddFixedJoint(PlaneElementComponent& elementToJoint, PlaneElementComponent& elementToConnect);
};

}  // namespace vendaloo
