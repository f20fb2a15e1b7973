#pragma once
// VFXSpawn: a group of effects placed in the scene beforehand (the win's confetti), stopped at
// start and played all together on request.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace platform {
class Prefab;
}

namespace vendaloo {

class VFXSpawn : public platform::Component {
 public:
  // Scene data.
  std::vector<const platform::Prefab*> VFXesPrefab;
  std::vector<platform::Ref<platform::ParticleSystem>> spawnedObejcts;
  // Data of the effect templates; nothing acts on them.
  bool needVFX = true;
  float addedDirectionStep = 0;
  float addedRotation = 0;

  void Start() override;
  void PlayVFX();
};

}  // namespace vendaloo
