#pragma once
// BulletComponent: a pooled bullet. The fight moves it in a straight horizontal line; its
// trigger damages the first ball of the other side it meets or counts as a touch on a
// character's hit box, then it goes dark and is deactivated a moment later.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class Collider;
class Material;
class Mesh;
class Rigidbody;
class TrailRenderer;
}  // namespace platform

namespace vendaloo {

class HapticManager;

class BulletComponent : public platform::Component {
 public:
  int startDamage = 40;
  int damage = 40;
  bool updateMaterial = true;
  std::uint32_t hitBoxLayer = 0;
  std::uint32_t ballLayer = 0;
  platform::Ref<platform::Collider> collider;
  platform::Ref<platform::TrailRenderer> trailRenderer;
  glm::vec3 speedDirection{1, 0, 0};
  int planeIndex = 0;
  float setActivateFalseTime = 0.4f;
  float startTrailRenderTime = 0.1f;
  // Seconds from a firing until the bullet is put away, if it hit nothing.
  float dstryTime = 5;
  float speed = 0;
  platform::Ref<HapticManager> hapticManager;
  platform::Ref<platform::Rigidbody> Rb;

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;

  // A new flight: speed, haptics, and the put-away timer counted from now.
  void Init(float bulletSpeed, HapticManager* haptics);
  void MultiplyDamage(float factor) { damage = static_cast<int>(static_cast<float>(startDamage) * factor); }
  // An empty list or no mesh keeps the bullet's own look.
  void SetMaterial(const std::vector<std::shared_ptr<platform::Material>>& materials);
  void SetMesh(const std::shared_ptr<platform::Mesh>& mesh);
  void SetStartTrail();
  void SwitchOffTrail();
  void DestroyPls();

 private:
  void Hit();
  platform::Routine DeactivateAfter(float seconds);

  platform::RoutineHandle lifetime_;
};

}  // namespace vendaloo
