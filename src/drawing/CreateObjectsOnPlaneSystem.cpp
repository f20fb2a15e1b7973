/*
 * Builds the player's fighter in stages and replaces pieces of it on request. The first character
 * skin change creates the plane root, the blueprint and the character, then the model; later skin
 * changes replace the model alone. A blueprint signal swaps the blueprint and moves the existing
 * character to the new seat. Both paths work on the plane held by game, so the root must exist
 * before a blueprint is placed. The start event joins the parts, and the change to the Game state
 * activates them.
 */
#include "drawing/CreateObjectsOnPlaneSystem.h"

#include <stdexcept>

#include "drawing/BluePrintData.h"
#include "drawing/BluePrintsConfig.h"
#include "drawing/JoiningPasses.h"
#include "framework/events/EventManager.h"
#include "framework/events/GameSignals.h"
#include "framework/records/GameData.h"
#include "framework/states/Bootstrap.h"
#include "model/BluePrint.h"
#include "model/CharacterComponent.h"
#include "model/CollidersStorage.h"
#include "model/GunItemComponent.h"
#include "model/PlaneComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

namespace vendaloo {

void CreateObjectsOnPlaneSystem::OnInit() {
  // The state event and the signals outlive the scene; a handler whose system is gone does nothing.
  tovarn::Bootstrap::OnStateChangedEvent.Add(*this, [this](tovarn::EGamestate state) { ActivateOnGameStart(state); });
  tovarn::EventManager::Instance()->OnStartGameAction.Add(*this, [this] { PrepareToGameState(); });
  game->shopCallBacks.OnCharacterSkinChagnge.Add(*this,
                                                 [this](const platform::Prefab* model) { SetCharacterModel(model); });
  platform::SignalHub::Get<tovarn::SelectBluePrintSignal>().AddListener(
      *this, [this](const std::string& id) { SpawnBluePrint(id); }, 1);
}

void CreateObjectsOnPlaneSystem::SetCharacterModel(const platform::Prefab* modelGO) {
  FirstSpawn();
  _characterModel = modelGO;
  // The old model is found through the character's animator, so it has to go before SpawnModel
  // puts the new animator in its place.
  DeleteOldModel();
  SpawnModel();
}

void CreateObjectsOnPlaneSystem::FirstSpawn() {
  if (_wasSpawned) return;
  // The order is fixed: the blueprint is placed under the plane root, and the character takes its
  // position from the blueprint.
  CreatePlane();
  SpawnBluePrint(game->BluePrintData->selectedBluePrint);
  if (!characterPrefab) throw std::logic_error("CreateObjectsOnPlaneSystem has no character template");
  PlaneComponent& plane = *game->playerPlane;
  // The character is a child of the plane, not of the blueprint, so destroying a blueprint during
  // a swap does not destroy the character.
  platform::GameObject& character = platform::Instantiate(
      *characterPrefab, &plane.transform(), plane.BluePrint->CharacterSpawnPlace->position(), glm::quat(1, 0, 0, 0));
  if (auto* component = character.GetComponentInChildren<CharacterComponent>(true))
    plane.characterComponent = component;
  _wasSpawned = true;
}

void CreateObjectsOnPlaneSystem::CreatePlane() {
  platform::GameObject& root = platform::CreateGameObject("PlayerPlane");
  if (playerSpawnTransform) root.transform().SetPosition(playerSpawnTransform->position());
  PlaneComponent& plane = root.AddComponent<PlaneComponent>();
  game->playerPlane = plane;
  game->allPlanes.emplace_back(plane);
  // Only enemies already listed at this moment are copied, after the player's own plane.
  for (const auto& enemy : game->enemiesPlanes) game->allPlanes.push_back(enemy);
}

// The id is ignored and the choice is read from the shared record, so the record must be updated
// before this listener runs. An id the record refused therefore rebuilds the current blueprint.
void CreateObjectsOnPlaneSystem::SpawnBluePrint(const std::string&) {
  PlaneComponent& plane = *game->playerPlane;
  if (plane.BluePrint) {
    platform::Destroy(&plane.BluePrint->gameObject());
    // Clearing has to precede the refill below, which assigns the new blueprint's parts and adds
    // its guns.
    plane.Clear();
  }
  std::string& selected = game->BluePrintData->selectedBluePrint;
  const platform::Prefab* bluePrintPrefab = bluePrintsConfig ? bluePrintsConfig->GetBluePrint(selected) : nullptr;
  if (!bluePrintPrefab && selected != BluePrintData::kDefaultBluePrint && bluePrintsConfig) {
    // An unlocked id this build has no template for (a newer build's, or a damaged record): the
    // stored choice stays as it is until the player picks another blueprint.
    platform::Log::Warning("Selected blueprint \"" + selected + "\" has no template; using \"Default\"");
    // The name is a reference into the shared record, so other readers see the fallback too;
    // nothing is saved here.
    selected = BluePrintData::kDefaultBluePrint;
    bluePrintPrefab = bluePrintsConfig->GetBluePrint(selected);
  }
  if (!bluePrintPrefab) throw std::logic_error("No blueprint template for \"" + selected + "\"");
  platform::Transform& root = plane.transform();
  platform::GameObject& instance = platform::Instantiate(*bluePrintPrefab, &root, root.position(), root.rotation());
  auto* bluePrint = instance.GetComponent<BluePrint>();
  if (!bluePrint) throw std::logic_error("Blueprint template \"" + selected + "\" has no BluePrint component");
  GetComponentsFromBluePrint(*bluePrint);
  // Built-in guns of a blueprint count as details of the fighter.
  for (GunItemComponent* gun : instance.GetComponentsInChildren<GunItemComponent>(true)) plane.Add(*gun);
  // This copy is what ActivateOnGameStart walks, so each swap must renew it.
  spawningObjectComponents = plane.spawningObjectComponents;
  // Flag i belongs to zone i, the pairing the drawing system uses. Three zones give three false
  // flags, whatever the previous length was.
  game->objectsConnections.assign(plane.spawningObjectComponents.size(), false);
  // The new zones are not reached yet, whatever the old blueprint's drawing had reached.
  game->allDetailsWereConnected = false;
  game->allBallsSpawned = false;
  // During the first build the character does not exist yet and FirstSpawn positions it; this
  // branch serves later swaps.
  if (_wasSpawned && plane.characterComponent)
    plane.characterComponent->transform().SetPosition(bluePrint->CharacterSpawnPlace->position());
}

void CreateObjectsOnPlaneSystem::GetComponentsFromBluePrint(BluePrint& bluePrint) {
  PlaneComponent& plane = *game->playerPlane;
  plane.BluePrint = bluePrint;
  plane.propellerComponents = bluePrint.propellerComponents;
  plane.spawningObjectComponents = bluePrint.spawningObjectsComponents;
}

void CreateObjectsOnPlaneSystem::DeleteOldModel() {
  if (!game->playerPlane || !game->playerPlane->characterComponent) return;
  CharacterComponent& character = *game->playerPlane->characterComponent;
  // Without an animator there is nothing to find the model by, and nothing is destroyed.
  if (platform::Animator* animator = character.Animator()) platform::Destroy(&animator->gameObject());
}

void CreateObjectsOnPlaneSystem::SpawnModel() {
  if (!game->playerPlane || !_characterModel) return;
  PlaneComponent& plane = *game->playerPlane;
  if (!plane.characterComponent) return;
  CharacterComponent& character = *plane.characterComponent;
  const platform::Transform& seat = *plane.BluePrint->CharacterSpawnPlace;
  // As a child of the character, the model moves along when a blueprint swap repositions the
  // character.
  platform::GameObject& model =
      platform::Instantiate(*_characterModel, &character.transform(), seat.position(), seat.rotation());
  // All three references are renewed together so that the character points at the new model and
  // not at the destroyed one.
  character.SetAnimator(model.GetComponentInChildren<platform::Animator>(true));
  character.SetBodyMeshRenderer(model.GetComponentInChildren<platform::Renderer>(true));
  character.SetCollidersStorage(model.GetComponentInChildren<CollidersStorage>(true));
}

void CreateObjectsOnPlaneSystem::PrepareToGameState() {
  if (game->playerPlane) SetSpawningObjectsConnection(*game->playerPlane);
  for (const auto& enemy : game->enemiesPlanes)
    if (enemy) SetSpawningObjectsConnection(*enemy);
}

void CreateObjectsOnPlaneSystem::ActivateOnGameStart(tovarn::EGamestate state) {
  if (state != tovarn::EGamestate::Game) return;
  // These are the player's parts only. A reference may have lost its object, hence the test.
  for (const auto& part : spawningObjectComponents)
    if (part) part->ActivateInGame();
}

void CreateObjectsOnPlaneSystem::SetSpawningObjectsConnection(PlaneComponent& planeComponent) {
  JoinSpawningObjects(planeComponent);
}

void CreateObjectsOnPlaneSystem::AddFixedJoint(PlaneElementComponent& elementToJoint,
                                               PlaneElementComponent& elementToConnect) {
  JoinElements(elementToJoint, elementToConnect);
}

}  // namespace vendaloo
