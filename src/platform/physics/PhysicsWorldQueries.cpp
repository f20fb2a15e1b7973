// PhysicsWorld, the queries: rays and overlaps against every collider, triggers included.
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SimBody.h"

namespace platform {

namespace {

// Coarse test on the whole body: one shared layer bit is enough. A body can hold several
// colliders, so the callbacks check the layer of the collider that was hit as well.
bool InMask(const btBroadphaseProxy* proxy, std::uint32_t mask) {
  const auto* sim = SimBody::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  return sim && (sim->layers & mask);
}

bool InMask(const Collider& collider, std::uint32_t mask) {
  return LayerMask::Contains(mask, collider.gameObject().layer());
}

// Every collider the ray crosses, with its nearest hit.
struct RayHits : btCollisionWorld::RayResultCallback {
  RayHits(const btVector3& from, const btVector3& to, std::uint32_t mask, bool nearestOnly)
      : from(from), to(to), mask(mask), nearestOnly(nearestOnly) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return InMask(proxy, mask); }

  // The returned fraction tells Bullet how much of the ray is still of interest. It stays at 1
  // unless nearestOnly is set, so no farther collider is cut off.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const SimBody* sim = SimBody::Of(result.m_collisionObject);
    // For a compound shape Bullet reports the child's index in m_triangleIndex. Without shape
    // info, -1 lets ColliderAt answer only for a body with a single collider.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = sim ? sim->ColliderAt(child) : nullptr;
    if (!collider || !InMask(*collider, mask)) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // One entry per collider: if hits come at 0.6 and then 0.3, the second replaces the first; in
    // the other order the 0.3 stays.
    auto [entry, added] = hits.try_emplace(collider->GetInstanceID(), Hit{collider, result.m_hitFraction, normal});
    if (!added && result.m_hitFraction < entry->second.fraction)
      entry->second = {collider, result.m_hitFraction, normal};
    if (nearestOnly) m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction);
    m_collisionObject = result.m_collisionObject;
    return m_closestHitFraction;
  }

  struct Hit {
    Collider* collider;
    btScalar fraction;
    btVector3 normal;
  };
  btVector3 from, to;
  std::uint32_t mask;
  bool nearestOnly;
  std::map<int, Hit> hits;
};

struct OverlapHits : btCollisionWorld::ContactResultCallback {
  OverlapHits(const btCollisionObject& probe, std::uint32_t mask) : probe(probe), mask(mask) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return InMask(proxy, mask); }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                           const btCollisionObjectWrapper* second, int, int secondIndex) override {
    // Bullet also reports points that are close but still apart, with a positive distance; zero
    // counts as touching.
    if (point.getDistance() > 0) return 0;
    // The probe can arrive on either side, and the child index has to be taken from the same side
    // as the other object.
    const bool probeFirst = first->getCollisionObject() == &probe;
    const btCollisionObject* object = probeFirst ? second->getCollisionObject() : first->getCollisionObject();
    const SimBody* sim = SimBody::Of(object);
    Collider* collider = sim ? sim->ColliderAt(probeFirst ? secondIndex : firstIndex) : nullptr;
    if (collider && InMask(*collider, mask)) found.try_emplace(collider->GetInstanceID(), collider);
    return 0;
  }

  const btCollisionObject& probe;
  std::uint32_t mask;
  std::map<int, Collider*> found;
};

// How far a ray of unbounded length needs to go to leave every collider behind.
float ReachWithin(const Ray& ray, const btVector3& low, const btVector3& high) {
  // On each axis the farther of the two box planes counts, and the largest of these lies beyond
  // the whole box. From the origin along +x with the box from -5 to 10, the distances are -5 and
  // 10, so the result is 11. A box wholly behind the origin leaves far at 0 and gives 1.
  float far = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const float d = ray.direction[axis];
    // A ray almost parallel to these planes would divide by nearly zero.
    if (std::abs(d) < 1e-12f) continue;
    far = std::max(far, std::max((low[axis] - ray.origin[axis]) / d, (high[axis] - ray.origin[axis]) / d));
  }
  return far + 1;
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  // Has to come before the ray test, which reads the poses held by Bullet and not the transforms.
  SyncTransforms();
  std::vector<RaycastHit> result;
  // Written as a negation so that a NaN distance is refused along with zero and negative ones. A
  // direction of almost no length cannot be normalised.
  if (!(maxDistance > 0) || glm::length(ray.direction) < 1e-6f) return result;
  const glm::vec3 direction = glm::normalize(ray.direction);
  // An infinite length would give an end point with infinite or NaN coordinates, so the ray is cut
  // just past the bounds of the broadphase.
  if (std::isinf(maxDistance)) {
    btVector3 low, high;
    bullet_->broadphase.getBroadphaseAabb(low, high);
    maxDistance = ReachWithin({ray.origin, direction}, low, high);
  }
  const btVector3 from = ToBt(ray.origin);
  const btVector3 to = ToBt(ray.origin + direction * maxDistance);
  RayHits hits(from, to, layerMask, false);
  bullet_->world.rayTest(from, to, hits);
  for (const auto& [id, hit] : hits.hits) {
    RaycastHit out;
    // The fraction runs along the whole ray: 0.25 of 40 is a distance of 10. This holds because
    // direction has unit length.
    out.distance = hit.fraction * maxDistance;
    out.point = ray.origin + direction * out.distance;
    out.normal = glm::normalize(ToGlm(hit.normal));
    out.collider = hit.collider;
    out.rigidbody = hit.collider->attachedRigidbody();
    out.transform = &hit.collider->transform();
    result.push_back(out);
  }
  // Hits at equal distance keep the order of the map, which is by instance id.
  std::stable_sort(result.begin(), result.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return result;
}

// Gathers and sorts all hits and takes the first, so it costs as much as RaycastAll. On a miss
// *hit is left untouched; hit may be null.
bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit* hit) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<Collider*> PhysicsWorld::Overlap(const btCollisionShape& shape, const btTransform& pose,
                                             std::uint32_t layerMask) {
  SyncTransforms();
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(pose);
  OverlapHits hits(probe, layerMask);
  // The probe is never added to the world; contactTest only compares it with the objects there.
  bullet_->world.contactTest(&probe, hits);
  std::vector<Collider*> result;
  for (const auto& [id, collider] : hits.found) result.push_back(collider);
  // The map is ordered by instance id; callers get the colliders by serial_ instead.
  std::sort(result.begin(), result.end(), [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
  return result;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius, std::uint32_t layerMask) {
  // A zero or negative radius becomes a tiny sphere, so the query then acts almost like a point
  // test.
  btSphereShape sphere(std::max(radius, 1e-4f));
  return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(centre)), layerMask);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, std::uint32_t layerMask) {
  // Negative extents are mirrored and flat ones thickened: (-2, 0, 1) becomes (2, 0.0001, 1).
  btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), glm::vec3(1e-4f))));
  return Overlap(box, ToBt(centre, glm::normalize(rotation)), layerMask);
}

}  // namespace platform
