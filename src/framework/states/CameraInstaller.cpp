/*
 * Refits the vertical view of the chosen cameras to the screen's shape. Start collects the
 * cameras, records their base values and calls Resize, which can be called again whenever the
 * screen changes.
 */
#include "framework/states/CameraInstaller.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Screen.h"

namespace tovarn {

namespace {
std::string Number(float value) {
  // std::to_string gives six decimals: 0.5 becomes "0.500000" and then "0.5", while 2 becomes "2."
  // and loses the dot as well.
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

void CameraInstaller::Start() {
  if (!scaleFOV) return;
  fitted_.clear();
  if (allCameras) {
    for (platform::Camera* camera : platform::FindObjectsOfType<platform::Camera>()) fitted_.emplace_back(camera);
  } else {
    for (const auto& camera : cameras)
      if (camera) fitted_.push_back(camera);
  }
  // Resize computes from these stored values, so repeated calls do not build on an already fitted
  // view.
  for (const auto& camera : fitted_)
    fovDictionary[camera.Get()] = camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
  Resize();
}

void CameraInstaller::Resize() {
  if (!scaleFOV) {
    platform::Log::Info("Resize is disabled in Installer's settings");
    return;
  }
  // The casts matter: as integers, 1080 / 1920 would give 0.
  const float screenAspect = static_cast<float>(platform::Screen::width) / static_cast<float>(platform::Screen::height);
  float targetAspect = targetResolution.x / targetResolution.y;
  if (clampAspectRatio) targetAspect = std::clamp(targetAspect, screenRatioClamp.x, screenRatioClamp.y);
  platform::Log::Info(platform::Format(
      "Current screen size is {0}x{1}. Aspect ratio is {2}",
      {std::to_string(platform::Screen::width), std::to_string(platform::Screen::height), Number(screenAspect)}));
  for (const auto& camera : fitted_) {
    if (!camera) continue;
    // Vertical angle to horizontal at the target aspect, then back at the screen's aspect. With a
    // base of 60 degrees, target 1080x1920 (0.5625) and screen 1080x2160 (0.5): tan 30 is 0.577,
    // times 0.5625 is 0.325, divided by 0.5 is 0.650, which gives about 66 degrees. Equal aspects
    // return the base.
    const float base = glm::radians(fovDictionary[camera.Get()]);
    const float halfHorizontal = std::atan(std::tan(base / 2) * targetAspect);
    const float fitted = glm::degrees(2 * std::atan(std::tan(halfHorizontal) / screenAspect));
    if (camera->orthographic) {
      camera->orthographicSize = fitted;
    } else {
      camera->fieldOfView = fitted;
    }
  }
}

}  // namespace tovarn
