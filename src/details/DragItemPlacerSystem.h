#pragma once
// DragItemPlacerSystem: follows a dragged detail in the world, under the finger raised by the
// finger offset, and decides the drop: over one of the player's balls the detail leaves the menu
// for that ball, anywhere else it goes back to the menu, out of sight.
#include <cstdint>

#include "framework/states/EGamestate.h"
#include "framework/states/GameSystem.h"
#include "model/IAddingMenuItem.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace platform {
class Camera;
}

namespace vendaloo {

class BallComponent;

class DragItemPlacerSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Where a hidden detail waits while it is in the menu.
  static constexpr glm::vec3 kOutOfSight{0, -1000, 0};

  // Scene values.
  std::uint32_t backGrndLayer = 0;
  std::uint32_t ballLayer = 0;
  platform::Ref<platform::Camera> mainCamera;
  glm::vec3 fingerOffset{0.0f};  // x in screen heights, y in screen widths

  int countItemsInInventory = 0;
  platform::Ref<BallComponent> ballComponent;
  bool addPartWasOverAllowedPlace = false;

  void OnInit() override;
  // Whether a drop at the (offset) screen point would land on a ball.
  bool CheckItemPos(IAddingMenuItem* item, glm::vec3 pos, platform::Transform* dragTrans);
  void CheckItemPosAndSpawn(IAddingMenuItem* item, platform::Transform* dragTrans, glm::vec3 pos);
  void RemoveItem();
  void DisableOutlineWhenGame(tovarn::EGamestate state);

 private:
  void Activate();
};

}  // namespace vendaloo
