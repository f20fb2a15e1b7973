#pragma once
// BallComponent: a drawn ball of a fighter. Rams balls of other fighters: when a collision
// with a ball layer begins and this ball's attack is ready, the other ball takes this ball's
// damage scaled by the owning fighter's ballDamageMultiplier; then the attack waits for
// its cooldown.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "model/PlaneElementComponent.h"
#include "platform/Ref.h"

namespace platform {
class Collider;
class GameObject;
}  // namespace platform

namespace vendaloo {

class BallHealthComponent;
class StructureOfBall;

class BallComponent : public PlaneElementComponent {
 public:
  // Layers of objects that can be rammed.
  std::uint32_t ballLayer = 0;
  // True while touching a ball of another fighter.
  bool collisionWithEnemie = false;
  // Ramming is ready; re-armed by the attack cooldown of the fight.
  bool canBallAttack = false;
  float SpendedForWaitingAttackTime = 0;
  std::function<void(const glm::vec3&)> OnExplosion;
  platform::Ref<BallHealthComponent> health;
  // Colliders of ball layers touched now. Keyed by the other collider so that an exit finds
  // its enter and the list cannot grow past the contacts the ball really has.
  std::vector<platform::Ref<platform::Collider>> collisions;

  void Awake() override;
  void Start() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnCollisionExit(const platform::Collision& collision) override;

  int BallDamage() const { return ballDamage; }
  void SetBallDamage(int damage) { ballDamage = damage; }

  // Applies the damage to the ball's health; true if the ball is now dead.
  bool AddDamage(int damage);
  static bool IsLayer(const platform::GameObject& other, std::uint32_t mask);

  vendaloo::StructureOfBall* StructureOfBall() const { return structureOfBall_.Get(); }
  void SetStructureOfBall();

 private:
  int ballDamage = 0;
  platform::Ref<vendaloo::StructureOfBall> structureOfBall_;
};

}  // namespace vendaloo
