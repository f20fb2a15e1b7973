/*
 * Starts the particles and scale punches of one upgrade; the punches then run on for kPunchSeconds
 * after the call, and unset references are skipped.
 */
#include "upgrades/UpgradeVisualFeedbackContainer.h"

#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace vendaloo {

namespace {
constexpr float kPunch = 0.4f;
constexpr float kPunchSeconds = 0.5f;
}  // namespace

void UpgradeVisualFeedbackContainer::DoFeedBack() const {
  for (const auto& particles : Particles)
    if (particles) particles->Play();
  for (const auto& object : ScaleWithUpgrages) {
    if (!object) continue;
    platform::Tween::PunchScale(object->transform(), glm::vec3(kPunch), kPunchSeconds, 0, 0)
        .SetEase(platform::Ease::OutCubic);
  }
}

}  // namespace vendaloo
