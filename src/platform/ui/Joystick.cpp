/*
 * Turns a press and drag into a direction of length at most 1, and moves the background and handle
 * to match. A press is handled as a first drag, and release and disabling both go through Reset,
 * so no input stays held.
 */
#include "platform/ui/Joystick.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Joystick::Start() {
  if (mode != Mode::Fixed && background) background->gameObject().SetActive(false);
}

void Joystick::OnDisable() { Reset(); }

float Joystick::RadiusOnScreen() const { return background ? background->ScreenRect().width / 2 : 0; }

void Joystick::Reset() {
  input_ = glm::vec2(0);
  if (handle) handle->SetAnchoredPosition(glm::vec2(0));
  if (mode != Mode::Fixed && background) background->gameObject().SetActive(false);
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
  if (mode != Mode::Fixed && background) {
    // Moved under the finger before OnDrag measures from it, so the stick starts at zero.
    background->transform().SetPosition(glm::vec3(eventData.position, background->transform().position().z));
    background->gameObject().SetActive(true);
  }
  OnDrag(eventData);
}

void Joystick::OnDrag(PointerEventData& eventData) {
  const float radius = RadiusOnScreen();
  if (!background || radius <= 0) return;
  const glm::vec2 centre(background->transform().position());
  glm::vec2 offset = (eventData.position - centre) / radius;
  if (axisOptions == AxisOptions::Horizontal) offset.y = 0;
  if (axisOptions == AxisOptions::Vertical) offset.x = 0;
  const float length = glm::length(offset);
  if (mode == Mode::Dynamic && length > 1) {
    // The stick follows a finger that pulls past the rim.
    const glm::vec2 pull = (offset / length) * (length - 1) * radius;
    background->transform().SetPosition(background->transform().position() + glm::vec3(pull, 0));
  }
  // The dead zone cuts off without rescaling: an input just past it keeps its full length.
  input_ = length < deadZone ? glm::vec2(0) : length > 1 ? offset / length : offset;
  if (!handle) return;
  // The handle's offset in the background's own units.
  const float localRadius = background->rect().width / 2;
  handle->SetAnchoredPosition(input_ * localRadius * handleRange);
}

void Joystick::OnPointerUp(PointerEventData&) { Reset(); }

}  // namespace platform
