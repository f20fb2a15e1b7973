/*
 * Forwards static calls to the physics world of the engine that is current at the time of the
 * call. It holds no state, so settings made here belong to that world and do not carry over to
 * another engine's.
 */
#include "platform/physics/Physics.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
PhysicsWorld& World() { return Engine::Current().Module<PhysicsWorld>(); }
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
  return World().Raycast(ray, maxDistance, layerMask, &hit);
}

// Passes null for the hit, as the caller only wants to know whether something was struck.
bool Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  return World().Raycast(ray, maxDistance, layerMask, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  return World().RaycastAll(ray, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& centre, float radius, std::uint32_t layerMask) {
  return World().OverlapSphere(centre, radius, layerMask);
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, std::uint32_t layerMask) {
  return World().OverlapBox(centre, halfExtents, rotation, layerMask);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  World().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return World().layers().GetIgnoreLayerCollision(layerA, layerB);
}

glm::vec3 Physics::gravity() { return World().gravity(); }

// The world also marks the parameters of all its body groups dirty.
void Physics::SetGravity(const glm::vec3& gravity) { World().SetGravity(gravity); }

// Returns without effect when called while a sync is already running.
void Physics::SyncTransforms() { World().SyncTransforms(); }

}  // namespace platform
