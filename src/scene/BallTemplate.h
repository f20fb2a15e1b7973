#pragma once
// The ball template: one drawn ball, as the ball pool creates it, and the ball layers.
namespace platform {
class Prefab;
}

namespace vendaloo {

inline constexpr const char* kBallTemplateName = "Ball";
// The ball's diameter in world units: the unit of ball spacing and joining distances.
inline constexpr float kBallSize = 0.3f;

// Balls of one side never collide with each other (a stroke's balls overlap), while the
// player's and the enemies' balls meet for ramming.
inline constexpr int kPlayerBallLayer = 8;
inline constexpr int kEnemyBallLayer = 9;
inline constexpr const char* kPlayerBallLayerName = "PlayerBall";
inline constexpr const char* kEnemyBallLayerName = "EnemyBall";

// Names the ball layers and sets their collisions on the running engine's physics world.
void SetUpBallLayers();

// Registers the template in the prefab registry under kBallTemplateName.
const platform::Prefab& RegisterBallTemplate();

}  // namespace vendaloo
