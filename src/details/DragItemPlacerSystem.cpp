/*
 * Turns the pointer's screen position into a place in the world by casting rays, first against the
 * balls and then against the background. Dragging and dropping share the same test, CheckItemPos;
 * a drop adds the decision to it. An accepted drop is passed on as ItemToRemove, which
 * AddingItemMenuSystem handles, and is then counted down here. When the count runs out, the game
 * data and an event report that all details are placed.
 */
#include "details/DragItemPlacerSystem.h"

#include <cassert>

#include "details/ItemDragHandlerComponent.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/states/Bootstrap.h"
#include "model/BallComponent.h"
#include "model/ItemComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace vendaloo {

namespace {
constexpr float kRayLength = 1000;
}  // namespace

void DragItemPlacerSystem::OnInit() {
  Activate();
  // The state event outlives the scene; the listener goes with the system.
  tovarn::Bootstrap::OnStateChangedEvent.Add(*this,
                                             [this](tovarn::EGamestate state) { DisableOutlineWhenGame(state); });
}

void DragItemPlacerSystem::Activate() {
  tovarn::EventManager& events = *tovarn::EventManager::Instance();
  events.OnStopDraggingItemUI.Add(*this, [this](IAddingMenuItem* item, platform::Transform* dragTrans, glm::vec3 pos) {
    CheckItemPosAndSpawn(item, dragTrans, pos);
  });
  events.OnDraggingItemUI.Add(*this, [this](IAddingMenuItem* item, platform::Transform* dragTrans, glm::vec3 pos) {
    CheckItemPos(item, pos, dragTrans);
  });
  // x scales with the screen's height and y with its width.
  events.SetFingerOffset({fingerOffset.x * static_cast<float>(platform::Screen::height),
                          fingerOffset.y * static_cast<float>(platform::Screen::width), 0.0f});
  // A copy taken once, so AddingItemMenuSystem must already have stored the size of its set in the
  // game data.
  countItemsInInventory = game->countPlayerItems;
}

bool DragItemPlacerSystem::CheckItemPos(IAddingMenuItem* item, glm::vec3 pos, platform::Transform* dragTrans) {
  assert(item && "the drag events carry the dragged detail");
  // The dragged handler follows the pointer even when there is no camera to place the detail in
  // the world.
  if (dragTrans) dragTrans->SetPosition(pos);
  auto* detail = dynamic_cast<ItemComponent*>(item);
  ItemDragHandlerComponent* dragged = game->CurrentItemDragHandle.Get();
  if (!mainCamera) return false;
  const platform::Ray ray = mainCamera->ScreenPointToRay(pos);
  platform::RaycastHit hit;
  if (platform::Physics::Raycast(ray, hit, kRayLength, ballLayer)) {
    // The flag remembers which side the last test was on, so the bounce plays once on entering the
    // ball layer and the outline goes off once on leaving it, not on each drag event.
    if (!addPartWasOverAllowedPlace) {
      addPartWasOverAllowedPlace = true;
      if (detail) detail->BounceOut();
    }
    ballComponent = hit.transform->gameObject().GetComponent<BallComponent>();
    item->ShowOnPos(hit.point);
    // An object on the ball layer without a BallComponent still shows the detail at the hit point,
    // but falls through to the off-ball look and refuses the drop.
    if (ballComponent) {
      if (dragged) dragged->ShowOverBall();
      item->ShowOnPos(hit.point);
      return true;
    }
  } else {
    if (addPartWasOverAllowedPlace) {
      addPartWasOverAllowedPlace = false;
      if (detail) detail->TurnOffOutline();
    }
    // The background is tried only after the balls were missed, so a ball in front of it wins. If
    // this ray misses too, the detail stays where it was last shown.
    if (platform::Physics::Raycast(ray, hit, kRayLength, backGrndLayer)) item->ShowOnPos(hit.point);
  }
  if (dragged) dragged->ShowOffBall();
  return false;
}

void DragItemPlacerSystem::CheckItemPosAndSpawn(IAddingMenuItem* item, platform::Transform* dragTrans, glm::vec3 pos) {
  // The test runs again at the release point, so the decision does not depend on the last drag
  // event.
  if (!CheckItemPos(item, pos, dragTrans)) {
    if (auto* detail = dynamic_cast<ItemComponent*>(item)) detail->transform().SetPosition(kOutOfSight);
    return;
  }
  tovarn::EventManager::Instance()->ItemToRemove(item, pos);
  RemoveItem();
}

void DragItemPlacerSystem::RemoveItem() {
  // With two details, the first drop leaves 1 and returns; the second reaches 0 and reports. The
  // flag is stored before the event so that listeners already read it as true.
  --countItemsInInventory;
  if (countItemsInInventory > 0) return;
  game->allDetailsWereAdded = true;
  tovarn::EventManager::Instance()->AllDetailsAdded();
}

void DragItemPlacerSystem::DisableOutlineWhenGame(tovarn::EGamestate state) {
  if (state != tovarn::EGamestate::Game || !game->playerPlane) return;
  for (const auto& item : game->playerPlane->itemsComponents)
    if (item) item->TurnOffOutline();
}

}  // namespace vendaloo
