#pragma once
// The win's celebration: confetti of three colours falling in front of the camera.
#include "platform/render/Camera.h"

namespace vendaloo {

class VFXSpawn;

// Stopped until played; rides the camera so it falls in view wherever the fight ended.
VFXSpawn& BuildWinConfetti(platform::Camera& camera);

}  // namespace vendaloo
