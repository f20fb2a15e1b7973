/*
 * Builds a working details stage in the constructor, so a test only calls Init with a
 * completed-level count and then raises events or reads the systems. The pieces go up in order of
 * need: layers before the objects put on them, the menu and the haptic manager before the systems
 * that are handed them. Init then starts the HUD, the menu and the placer, in that order. The
 * pointer members are plain handles for the tests; nothing is freed through them.
 */
#pragma once
// The details stage as a level sets it up: the real detail templates and sets, the menu under the
// drawing screen, a camera before a player's fighter of a few balls on the drawing plane, an enemy
// with two gun points and one chainsaw point, and the three details systems initialised in order.
#include <memory>
#include <vector>

#include "details/AddingItemMenuSystem.h"
#include "details/DragItemPlacerSystem.h"
#include "details/HUDSystem.h"
#include "details/SpawningPointsComponent.h"
#include "drawing/DrawingFixture.h"
#include "model/BallComponent.h"
#include "model/HapticManager.h"
#include "model/PlaneComponent.h"
#include "platform/Prefab.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/services/Services.h"
#include "scene/BallTemplate.h"
#include "scene/DetailTemplates.h"
#include "scene/DetailsMenu.h"
#include "scene/Layers.h"

namespace vendaloo::testing {

class DetailsTest : public DrawingTest {
 protected:
  // The placer gets this same value, so a test can work out where a dragged detail ends up
  // relative to the finger.
  static constexpr glm::vec3 kFingerOffset{0, 0.1f, 0};

  DetailsTest() {
    SetUpLayers();
    haptics = &platform::Services::Install(std::make_unique<platform::ScriptedHaptics>());
    platform::GameObject& eye = platform::CreateGameObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0, 0, -10});
    camera = &eye.AddComponent<platform::Camera>();

    platform::GameObject& background = platform::CreateGameObject("DrawingPlane");
    background.SetLayer(kDrawingPlaneLayer);
    // A thin 60 by 60 sheet made a trigger, so it can be found on its layer without pushing the
    // balls or details that touch it.
    auto& paper = background.AddComponent<platform::BoxCollider>();
    paper.SetSize({60, 60, 0.02f});
    paper.SetIsTrigger(true);

    platform::GameObject& fighter = platform::CreateGameObject("PlayerPlane");
    game->playerPlane = fighter.AddComponent<PlaneComponent>();
    // The balls sit side by side at x of -1, 0 and 1. A kinematic body is not moved by gravity or
    // contacts, so they stay there while frames run.
    for (float x : {-1.0f, 0.0f, 1.0f}) {
      platform::GameObject& ball = platform::Instantiate(RegisterBallTemplate(), &fighter.transform());
      ball.transform().SetPosition({x, 0, 0});
      if (auto* body = ball.GetComponent<platform::Rigidbody>()) body->SetIsKinematic(true);
      balls.push_back(&ball);
      game->playerPlane->ballsComponents.emplace_back(ball.GetComponent<BallComponent>());
    }

    platform::GameObject& enemy = platform::CreateGameObject("Enemy");
    enemy.transform().SetPosition({14, 0, 0});
    enemy.AddComponent<PlaneComponent>().planeIndex = 1;
    // With the enemy at x = 14, the local offsets put the gun points at x = 13 and y = 0.5 and
    // -0.5, and the chainsaw point at x = 13.3.
    auto& points = enemy.AddComponent<SpawningPointsComponent>();
    for (float y : {0.5f, -0.5f}) points.spawnGunPoints.emplace_back(Child(enemy, "GunPoint", {-1, y, 0}));
    points.spawnChanisawPoints.emplace_back(Child(enemy, "ChainsawPoint", {-0.7f, 0, 0}));
    game->enemiesPlanes.emplace_back(enemy.GetComponent<PlaneComponent>());

    BuildDetailsMenu(*screen);
    hapticManager = &platform::CreateGameObject("HapticManager").AddComponent<HapticManager>();
    hud = &AddSystem<HUDSystem>();
    hud->slotPrefab = &RegisterDetailSlot();
    menu = &AddSystem<AddingItemMenuSystem>();
    menu->itemsPrefabsVariations = DetailTemplates().levels;
    menu->itemsBossPrefabsVariations = DetailTemplates().bosses;
    menu->hapticManager = hapticManager;
    placer = &AddSystem<DragItemPlacerSystem>();
    // The placer takes layer masks, not layer numbers, so each number goes through Bit first.
    placer->backGrndLayer = platform::LayerTable::Bit(kDrawingPlaneLayer);
    placer->ballLayer = platform::LayerTable::Bit(kPlayerBallLayer);
    placer->mainCamera = camera;
    placer->fingerOffset = kFingerOffset;
    events->OnAllDetailsAdded.Add([this] { ++allAdded; });
    Frames(50);  // a second in: the rate limit starts from zero game time
  }
  // Runs before the members and the DrawingTest base are destroyed. The haptics pointer must not
  // be used after the reset.
  ~DetailsTest() override { platform::Services::Reset(); }

  // The position is set as a local one after parenting, so it is an offset from the parent and not
  // a place in the world.
  static platform::Transform& Child(platform::GameObject& parent, const char* name, glm::vec3 at) {
    platform::GameObject& child = platform::CreateGameObject(name, &parent.transform());
    child.transform().SetLocalPosition(at);
    return child.transform();
  }

  // The systems' initialisation as the drawing state runs it.
  void Init(int completedLevelCount) {
    // The count has to be stored before the OnInit calls, because the set of details is chosen
    // from it while they run.
    player->completedLevelCount = completedLevelCount;
    hud->OnInit();
    menu->OnInit();
    placer->OnInit();
  }

  // Gives a world point in the form of a finger position: the depth that the camera returns in z
  // is dropped.
  glm::vec3 ScreenPoint(glm::vec3 world) const {
    const glm::vec3 point = camera->WorldToScreenPoint(world);
    return {point.x, point.y, 0};
  }
  // An index past the end throws from at() instead of reading beyond the list.
  ItemComponent& Item(size_t index) const { return *menu->mItems.at(index); }

  platform::ScriptedHaptics* haptics = nullptr;
  platform::Camera* camera = nullptr;
  std::vector<platform::GameObject*> balls;
  HapticManager* hapticManager = nullptr;
  HUDSystem* hud = nullptr;
  AddingItemMenuSystem* menu = nullptr;
  DragItemPlacerSystem* placer = nullptr;
  int allAdded = 0;
};

}  // namespace vendaloo::testing
