#pragma once
// Physics: the queries and settings game code calls, on the running engine's physics world.
// Queries see triggers, take a layer mask (every layer by default) and first bring the world
// up to date with the transforms.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

#include "platform/Ray.h"
#include "platform/physics/LayerMask.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, if any
  Transform* transform = nullptr;  // the collider's transform
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      std::uint32_t layerMask = LayerMask::Everything);
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity, std::uint32_t layerMask = LayerMask::Everything);
  // Every collider the ray crosses, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            std::uint32_t layerMask = LayerMask::Everything);
  static std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius,
                                              std::uint32_t layerMask = LayerMask::Everything);
  static std::vector<Collider*> OverlapBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                           const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                           std::uint32_t layerMask = LayerMask::Everything);

  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& gravity);
  // Moves the simulation's bodies to their transforms now instead of at the next step.
  static void SyncTransforms();
};

}  // namespace platform
