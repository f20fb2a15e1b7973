#pragma once
// CameraInstaller: widens or narrows the cameras' vertical view so that every screen shape
// keeps the horizontal view of the resolution the scenes were laid out for.
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/Camera.h"

namespace tovarn {

class CameraInstaller : public platform::Component {
 public:
  // Scene data.
  bool scaleFOV = false;
  bool allCameras = false;
  bool clampAspectRatio = false;
  std::vector<platform::Ref<platform::Camera>> cameras;
  glm::vec2 targetResolution{1080, 1920};
  glm::vec2 screenRatioClamp{0, 10};  // minimum and maximum aspect

  int StartPriority() const override { return 10; }
  void Start() override;
  void Resize();

  // Each camera's base field of view (or orthographic size), taken at start.
  std::unordered_map<platform::Camera*, float> fovDictionary;

 private:
  std::vector<platform::Ref<platform::Camera>> fitted_;
};

}  // namespace tovarn
