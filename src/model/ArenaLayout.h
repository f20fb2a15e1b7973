#pragma once
// Where a fight takes place: shared by the level set-up, which builds the ground and places the
// enemy, and the fight, which keeps the fighters above the ground.
#include <glm/vec3.hpp>

namespace vendaloo {

inline constexpr glm::vec3 kPlayerSpawnPoint{0, 0, 0};
inline constexpr glm::vec3 kSpawnEnemyPoint{14, 0, 0};
// The top of the ground collider (`groundYPosition`).
inline constexpr float kGroundYPosition = -5.0f;

}  // namespace vendaloo
