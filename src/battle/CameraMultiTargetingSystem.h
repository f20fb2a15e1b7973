#pragma once
// CameraMultiTargetingSystem: the two-fighter view frames the character of every fighter.
#include "framework/states/GameSystem.h"
#include "platform/Ref.h"

namespace platform {
class MultiTargetCamera;
}

namespace vendaloo {

class CameraMultiTargetingSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene data.
  platform::Ref<platform::MultiTargetCamera> _cameraMultiTarget;

  void OnInit() override;
};

}  // namespace vendaloo
