#pragma once
// CameraHandover: during the drawing the "Drawing" virtual camera mirrors what the drawing's
// framing made of "Main Camera", so the brain, already on it, changes nothing. When the brain
// moves to another camera the framing stops and the fight's cameras take the drawing's field
// of view, so the blend starts from the picture the player was looking at.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class CameraBrain;
class MultiTargetCamera;
class VirtualCamera;
}  // namespace platform

namespace vendaloo {

class CameraHandover : public platform::Component {
 public:
  platform::Ref<platform::CameraBrain> brain;
  platform::Ref<platform::MultiTargetCamera> drawingFraming;  // on "Main Camera"
  platform::Ref<platform::VirtualCamera> drawingCamera;
  std::vector<platform::Ref<platform::VirtualCamera>> fightCameras;

  // After the framing (900), before the brain (910).
  int StartPriority() const override { return 905; }
  void LateUpdate() override;

 private:
  bool handedOver_ = false;
};

}  // namespace vendaloo
