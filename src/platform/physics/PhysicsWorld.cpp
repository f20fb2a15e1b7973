/*
 * Owns the Bullet world and keeps it in step with the registered bodies, colliders and joints.
 * Registration and setting changes often just set dirty flags; SyncTransforms then works through
 * colliders, groups, transforms and standalone objects in that order. PhysicsStep syncs, applies
 * requests, advances Bullet, writes results back, breaks overloaded joints and sends contact
 * callbacks last, so that game code reacting to a contact runs after the step's own work.
 */
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/JointLink.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SimBody.h"

namespace platform {

namespace {

template <class T>
void Erase(std::vector<T*>& items, const T* item) {
  items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

}  // namespace

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
  bullet_->world.setGravity(ToBt(gravity_));
  // Bullet then refreshes bounding boxes only for active objects during a step.
  bullet_->world.setForceUpdateAllAabbs(false);
  bullet_->world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
  // The collision matrix also holds between the colliders inside compound shapes.
  gCompoundChildShapePairCallback = &PhysicsWorld::ChildShapesMayTouch;
  // Both hooks are globals shared by all worlds in the process, so the callback is static and
  // finds its world through the collider.
  gCompoundCompoundChildShapePairCallback = &PhysicsWorld::ChildShapesMayTouch;
}

PhysicsWorld::~PhysicsWorld() {
  // The engine destroys every object before its modules, so nothing is left registered here.
  for (auto& group : groups_) RemoveFromWorld(*group);
}

bool PhysicsWorld::ChildShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* colliderA = static_cast<const Collider*>(a->getUserPointer());
  const auto* colliderB = static_cast<const Collider*>(b->getUserPointer());
  // Shapes without a collider attached, or whose collider is not registered, are not filtered
  // here.
  if (!colliderA || !colliderB || !colliderA->world_) return true;
  return colliderA->world_->layers_.Collide(colliderA->layer_, colliderB->layer_);
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  bullet_->world.setGravity(ToBt(gravity));
  for (auto& group : groups_) group->paramsDirty = true;
}

void PhysicsWorld::SetWeldsJoints(bool weld) {
  if (weld == weldsJoints_) return;
  weldsJoints_ = weld;
  for (Rigidbody* body : bodies_) MarkDirty(*body);
}

int PhysicsWorld::solverIterations() const { return bullet_->world.getSolverInfo().m_numIterations; }

void PhysicsWorld::SetSolverIterations(int iterations) {
  // Bullet gets at least one iteration, so 0 or a negative count becomes 1.
  bullet_->world.getSolverInfo().m_numIterations = std::max(1, iterations);
}

int PhysicsWorld::constraintCount() const { return bullet_->world.getNumConstraints(); }

// --- The step --------------------------------------------------------------------------------

void PhysicsWorld::PhysicsStep(float deltaTime) {
  if (deltaTime != stepDelta_) {
    stepDelta_ = deltaTime;
    for (auto& group : groups_) group->paramsDirty = true;  // drag depends on the step
  }
  SyncTransforms();
  ApplyRequests();
  // Records each body's motion after requests are applied and before Bullet moves anything; after
  // stepSimulation these values could no longer be read from the body.
  for (auto& group : groups_) {
    btRigidBody* body = group->rigid();
    group->stepLinear = body->getLinearVelocity();
    group->stepAngular = body->getAngularVelocity();
    group->stepCenter = body->getCenterOfMassPosition();
    group->wasActive = body->isActive();
  }
  // With zero substeps Bullet advances once by exactly deltaTime, without splitting or
  // interpolating the time.
  bullet_->world.stepSimulation(deltaTime, 0);
  ++steps_;
  ProjectPins();
  WriteBack();
  PlaceStandalones(true);
  BreakOverloadedJoints();
  contacts_.Update(bullet_->dispatcher);
}

void PhysicsWorld::SyncTransforms() {
  // Stops a nested call from starting a second sync while lists and groups are being rebuilt.
  if (syncing_) return;
  syncing_ = true;
  RefreshColliders();
  RebuildGroups();
  FollowTransforms();
  PlaceStandalones(false);
  syncing_ = false;
}

// --- Registration ----------------------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody& body) {
  body.world_ = this;
  // Bodies, colliders and joints draw from one rising counter. A collider enabled again gets a new
  // serial, so it cannot match contact pairs from its earlier registration.
  body.serial_ = nextSerial_++;
  bodies_.push_back(&body);
  attachmentsDirty_ = true;  // colliders below it may belong to it now
  MarkDirty(body);
  // Joints registered before this body could not use it as an end, so they are linked again now.
  for (FixedJoint* joint : joints_)
    if (joint->body() == &body || joint->connectedBody() == &body) Link(*joint);
}

void PhysicsWorld::Remove(Rigidbody& body) {
  if (body.group_) Dissolve(*body.group_);
  // Loops over a copy, as unlinking may change the body's own list; the colliders below are
  // handled the same way.
  for (FixedJoint* joint : std::vector<FixedJoint*>(body.joints_)) Unlink(*joint);
  for (Collider* collider : std::vector<Collider*>(body.colliders_)) Detach(*collider);
  Erase(bodies_, &body);
  Erase(dirtyBodies_, &body);
  body.groupDirty_ = false;
  body.world_ = nullptr;
  attachmentsDirty_ = true;
}

// A grouped body has its whole group dissolved, because the other members share the structure that
// changed; a body without a group is only queued.
void PhysicsWorld::Restructure(Rigidbody& body) {
  if (body.group_) {
    Dissolve(*body.group_);
  } else {
    MarkDirty(body);
  }
}

void PhysicsWorld::Retune(Rigidbody& body) {
  if (body.group_) body.group_->paramsDirty = true;
}

void PhysicsWorld::Add(Collider& collider) {
  collider.world_ = this;
  collider.serial_ = nextSerial_++;
  collider.dirty_ = true;
  colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  Detach(collider);
  Erase(colliders_, &collider);
  collider.shape_.reset();
  // Must come before world_ is cleared: the exit callbacks ask attachedRigidbody for the body,
  // which returns null without a world, and components on a separate body object would then miss
  // the exit.
  contacts_.Forget(collider);
  collider.world_ = nullptr;
}

void PhysicsWorld::Add(FixedJoint& joint) {
  joint.world_ = this;
  joint.serial_ = nextSerial_++;
  joints_.push_back(&joint);
  Link(joint);
}

void PhysicsWorld::Remove(FixedJoint& joint) {
  Unlink(joint);
  Erase(joints_, &joint);
  // The joint may still be waiting to be linked, and a pointer left in that list would outlive its
  // registration.
  Erase(pendingLinks_, &joint);
  joint.world_ = nullptr;
}

void PhysicsWorld::Relink(FixedJoint& joint) { Link(joint); }

}  // namespace platform
