#pragma once
// CheckObjectsConnectionSystem: one marker per connection zone of the player's fighter,
// kept over its zone on screen, showing whether the strokes have reached the zone yet. A
// zone's part bounces once the first time it is reached.
#include <string>
#include <vector>

#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace platform {
class Camera;
}

namespace vendaloo {

class CheckConnectionUIComponent;

class CheckObjectsConnectionSystem : public tovarn::GameSystemWithScreen<tovarn::DrawingUIScreen>,
                                     public tovarn::IIniting,
                                     public tovarn::IUpdating {
 public:
  // Scene values.
  float outlineWidthIfConnected = 7;
  platform::Ref<platform::Camera> mainCamera;
  const platform::Prefab* connectingUIPrefab = nullptr;

  std::vector<platform::Ref<CheckConnectionUIComponent>> checkConnectionUIs;

  void OnInit() override;
  void OnUpdate() override;
  void SpawnConnectionUI(const std::string& id);
  void CheckConnection();
  void ShowConnecting(CheckConnectionUIComponent& marker);

 private:
  glm::vec3 ScreenPositionOf(const CheckConnectionUIComponent& marker) const;
};

}  // namespace vendaloo
