#pragma once
// CameraBrain: moves its transform (the real camera) to the pose of the active virtual camera,
// blending from what was on screen when the active camera changed. A Camera on the same object
// takes the blended field of view.
//
//   brain.BindState(cameraAnimator, "Both", bothCamera);
//   brain.BindState(cameraAnimator, "Player", playerCamera);
//   cameraAnimator.SetTrigger("Player");  // blends to the player view
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/tween/Ease.h"

namespace platform {

class Animator;

class CameraBrain : public Component {
 public:
  float blendTime = 1;  // seconds; the default of Activate
  Ease blendEase = Ease::InOutSine;

  // After the virtual cameras have moved.
  int StartPriority() const override { return 910; }

  // The first camera cuts; later ones blend over `blendSeconds` (negative: blendTime).
  void Activate(VirtualCamera& camera, float blendSeconds = -1);
  VirtualCamera* activeCamera() const { return active_.Get(); }
  bool isBlending() const { return blendElapsed_ < blendDuration_; }
  float fieldOfView() const { return fieldOfView_; }  // the renderer's camera reads it

  // The animator's trigger `state` enters the state of that name, which activates `camera`.
  void BindState(Animator& animator, const std::string& state, VirtualCamera& camera);

  void LateUpdate() override;

 private:
  void Apply(const CameraPose& pose);

  Ref<VirtualCamera> active_;
  CameraPose from_;
  float blendElapsed_ = 0;
  float blendDuration_ = 0;
  float fieldOfView_ = 60;
};

}  // namespace platform
