/*
 * Stops and plays the listed scene effects as one group, skipping unset entries.
 */
#include "model/VFXSpawn.h"

namespace vendaloo {

void VFXSpawn::Start() {
  for (const auto& effect : spawnedObejcts)
    if (effect) effect->Stop(true, true);
}

void VFXSpawn::PlayVFX() {
  for (const auto& effect : spawnedObejcts)
    if (effect) effect->Play();
}

}  // namespace vendaloo
