/*
 * Copies the brain's pose and lens onto the drawing camera in each late update, until the brain's
 * active camera is another one; a single switch, guarded by handedOver_, then ends the copying for
 * good.
 */
#include "scene/CameraHandover.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"

namespace vendaloo {

void CameraHandover::LateUpdate() {
  if (handedOver_ || !brain || !drawingCamera) return;
  if (brain->activeCamera() == drawingCamera.Get()) {
    const platform::Transform& camera = brain->transform();
    drawingCamera->transform().SetPositionAndRotation(camera.position(), camera.rotation());
    if (auto* lens = brain->GetComponent<platform::Camera>()) drawingCamera->fieldOfView = lens->fieldOfView;
    return;
  }
  handedOver_ = true;
  if (drawingFraming) drawingFraming->SetEnabled(false);
  // The value passed on is the last one mirrored above.
  for (const auto& camera : fightCameras)
    if (camera) camera->fieldOfView = drawingCamera->fieldOfView;
}

}  // namespace vendaloo
