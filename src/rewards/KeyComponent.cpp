/*
 * Animates a waiting key and switches it to its collected look. Start stores the picture's rest
 * position, and LateUpdate offsets it from there until Activate sets wasActivated, which ends the
 * motion for good.
 */
#include "rewards/KeyComponent.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace vendaloo {

void KeyComponent::Activate() {
  if (wasActivated) return;
  wasActivated = true;
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  if (glowVFX) glowVFX->Stop(true, true);
  if (activateVFX) activateVFX->Play();
}

void KeyComponent::Start() {
  if (spriteRenderer) restLocalPosition_ = spriteRenderer->transform().localPosition();
}

void KeyComponent::LateUpdate() {
  if (wasActivated || !spriteRenderer) return;
  platform::Transform& look = spriteRenderer->transform();
  // Only the picture moves: the pick-up test reads the key's own position.
  age_ += platform::Time::deltaTime;
  // One sine wave per bobPeriod: at 0.4 s of a 1.6 s period the phase is a quarter turn and the
  // picture stands bobHeight above rest. Adding to the stored position, not the current one, keeps
  // it from drifting.
  const float phase = glm::two_pi<float>() * age_ / bobPeriod;
  look.SetLocalPosition(restLocalPosition_ + glm::vec3(0, bobHeight * std::sin(phase), 0));
  if (const platform::Camera* camera = platform::Camera::main()) look.SetRotation(camera->transform().rotation());
}

}  // namespace vendaloo
