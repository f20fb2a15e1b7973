#pragma once
// Joystick: an on-screen stick. The player presses inside the joystick's rectangle and drags;
// Direction() is the handle's offset from the background's centre, as a fraction of the
// background's radius (length at most 1), and returns to zero on release. A floating joystick
// appears where the finger lands; a dynamic one also follows a finger that pulls past its rim.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class RectTransform;

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  enum class Mode { Fixed, Floating, Dynamic };
  enum class AxisOptions { Both, Horizontal, Vertical };

  Ref<RectTransform> background;  // a child, pivot in its centre
  Ref<RectTransform> handle;      // a child of the background
  Mode mode = Mode::Floating;
  AxisOptions axisOptions = AxisOptions::Both;
  float handleRange = 1;  // how far the handle travels, in background radii
  float deadZone = 0;     // inputs shorter than this count as zero

  glm::vec2 Direction() const { return input_; }
  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }

  void Start() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 private:
  void Reset();
  float RadiusOnScreen() const;

  glm::vec2 input_{0.0f};
};

}  // namespace platform
