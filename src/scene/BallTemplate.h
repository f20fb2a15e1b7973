#pragma once
// The ball template: one drawn ball, as the ball pool creates it.
namespace platform {
class Prefab;
}

namespace vendaloo {

inline constexpr const char* kBallTemplateName = "Ball";
// The ball's diameter in world units: the unit of ball spacing and joining distances.
inline constexpr float kBallSize = 0.3f;

// Registers the template in the prefab registry under kBallTemplateName.
const platform::Prefab& RegisterBallTemplate();

}  // namespace vendaloo
