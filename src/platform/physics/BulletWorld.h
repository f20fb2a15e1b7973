#pragma once
// The Bullet objects a PhysicsWorld owns, shared by the files that implement it.
#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SimBody.h"

namespace platform {

// Broadphase pairs: the collision matrix, the trigger rules and a body's own colliders.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const auto* simA = SimBody::Of(static_cast<btCollisionObject*>(a->m_clientObject));
    const auto* simB = SimBody::Of(static_cast<btCollisionObject*>(b->m_clientObject));
    return simA && simB && SimBody::MayTouch(*simA, *simB);
  }
};

struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;
};

}  // namespace platform
