#pragma once
// UpgradeVisualFeedbackContainer: what a purchase of one upgrade plays: particle bursts and a
// punch of the objects (the player's character).
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace platform {
class ParticleSystem;
}

namespace vendaloo {

struct UpgradeVisualFeedbackContainer {
  std::vector<platform::Ref<platform::GameObject>> ScaleWithUpgrages;
  std::vector<platform::Ref<platform::ParticleSystem>> Particles;
  std::string key;

  void DoFeedBack() const;
};

}  // namespace vendaloo
