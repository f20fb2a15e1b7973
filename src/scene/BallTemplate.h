#pragma once
// The ball template: one drawn ball, as the ball pool creates it.
#include <memory>

namespace platform {
class GameObject;
class Material;
class Prefab;
}  // namespace platform

namespace vendaloo {

inline constexpr const char* kBallTemplateName = "Ball";
// The ball's diameter in world units: the unit of ball spacing and joining distances.
inline constexpr float kBallSize = 0.3f;

// What an undressed ball wears; also the colour of the player's fragments.
std::shared_ptr<platform::Material> BallTemplateMaterial();

// Makes root a ball on the layer: its body (no gravity), collider, look, health and structure.
void BuildBall(platform::GameObject& root, int layer, std::shared_ptr<platform::Material> material, bool kinematic);

// Registers the template in the prefab registry under kBallTemplateName.
const platform::Prefab& RegisterBallTemplate();

}  // namespace vendaloo
