// PhysicsWorld, the collider side: which body a collider belongs to, its Bullet shape, its layers,
// and the objects of static and trigger colliders.
#include <algorithm>
#include <utility>

#include "platform/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SimBody.h"

namespace platform {

namespace {

// Bullet rejects shapes of size zero, which a beam scaled up from nothing would have.
constexpr float kMinimumSize = 1e-4f;

// The clamp works per component, so a box with half extents (0, 1, 1) becomes a plate with half
// thickness 1e-4. A sphere reads just x, and a capsule reads x as its radius and y as half of its
// straight part; Bullet wants the full length of that part, hence the doubling. An axis other than
// 0 or 2 gives a capsule along y.
std::unique_ptr<btCollisionShape> MakeShape(const ShapeSpec& spec) {
  const glm::vec3 size = glm::max(spec.size, glm::vec3(kMinimumSize));
  switch (spec.type) {
    case ShapeSpec::Type::Sphere:
      return std::make_unique<btSphereShape>(size.x);
    case ShapeSpec::Type::Box:
      return std::make_unique<btBoxShape>(ToBt(size));
    case ShapeSpec::Type::Capsule:
      if (spec.axis == 0) return std::make_unique<btCapsuleShapeX>(size.x, 2 * spec.size.y);
      if (spec.axis == 2) return std::make_unique<btCapsuleShapeZ>(size.x, 2 * spec.size.y);
      return std::make_unique<btCapsuleShape>(size.x, 2 * spec.size.y);
  }
  return nullptr;
}

// The collider's frame in its owner's frame, or in the world when it has no owner.
std::pair<glm::vec3, glm::quat> LocalPose(Transform& transform, const glm::vec3& center, const Rigidbody* owner) {
  // On the body's own object only the scale matters: center (0, 1, 0) under a scale of 2 gives (0,
  // 2, 0) with no rotation. Going through world space would give the same pose with rounding noise
  // that changes as the body moves.
  if (owner && &owner->transform() == &transform) return {center * transform.lossyScale(), glm::quat(1, 0, 0, 0)};
  const glm::vec3 position = transform.TransformPoint(center);
  const glm::quat rotation = transform.rotation();
  if (!owner) return {position, rotation};
  const Transform& frame = owner->transform();
  const glm::quat inverse = glm::inverse(frame.rotation());
  return {inverse * (position - frame.position()), glm::normalize(inverse * rotation)};
}

// The tolerance grows with the distance from the origin, as float rounding does: it is 1e-6 at the
// origin and 1e-5 at length 9.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) <= 1e-6f * (1 + glm::length(b)); }

// A quaternion and its negative describe the same rotation, so the smaller of the two distances
// counts.
bool Near(const glm::quat& a, const glm::quat& b) {
  const float same = glm::length(glm::vec4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w));
  const float opposite = glm::length(glm::vec4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w));
  return std::min(same, opposite) <= 1e-6f;
}

}  // namespace

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  layers_.IgnoreLayerCollision(a, b, ignore);
  layersDirty_ = true;
}

// Compares each collider with what was last built and does the least work that brings it up to
// date: nothing, new layer masks, a new pose, or a new shape and attachment. Groups are just
// dissolved here; RebuildGroups makes them again.
void PhysicsWorld::RefreshColliders() {
  const bool everyOwner = attachmentsDirty_;
  attachmentsDirty_ = false;
  if (layersDirty_) {
    layersDirty_ = false;
    // A changed layer table alters the masks even where no collider changed its layer, so they are
    // computed anew for groups and standalone objects alike.
    for (auto& group : groups_) UpdateLayers(*group);
    for (Collider* collider : colliders_)
      if (collider->standalone_) UpdateLayers(*collider->standalone_);
  }
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider& collider = *colliders_[i];
    Transform& transform = collider.transform();
    const int layer = LayerTable::Clamp(collider.gameObject().layer());
    const bool moved = transform.version() != collider.seenVersion_;
    // With everyOwner set nobody leaves here, since a collider's owner can change without its own
    // transform, settings or layer changing.
    if (!everyOwner && !moved && !collider.dirty_ && layer == collider.layer_) continue;
    collider.seenVersion_ = transform.version();
    collider.dirty_ = false;
    Rigidbody* owner = OwnerOf(collider);
    const ShapeSpec spec = collider.Spec(transform.lossyScale());
    const auto [position, rotation] = LocalPose(transform, collider.center_, owner);
    const bool rebuilt = !collider.shape_ || spec != collider.spec_ || owner != collider.owner_ ||
                         collider.isTrigger_ != collider.builtAsTrigger_;
    // A collider carried along by its body gets a new transform version but keeps its local pose
    // up to rounding. An exact comparison would dissolve the group for that rounding alone.
    const bool placed = !Near(position, collider.localPosition_) || !Near(rotation, collider.localRotation_);
    const bool relayered = layer != collider.layer_;
    if (rebuilt) {
      // Must come before the new shape is stored: storing it frees the old one, which a Bullet
      // object may still point to until Detach has taken that object out of the world. Detach also
      // needs the old owner.
      Detach(collider);
      collider.spec_ = spec;
      collider.layer_ = layer;
      collider.localPosition_ = position;
      collider.localRotation_ = rotation;
      collider.shape_ = MakeShape(spec);
      collider.shape_->setUserPointer(&collider);
      Attach(collider, owner);
      continue;
    }
    if (!placed && !relayered) continue;
    collider.layer_ = layer;
    if (placed) {
      collider.localPosition_ = position;
      collider.localRotation_ = rotation;
    }
    if (SimBody* standalone = collider.standalone_.get()) {
      // The object is moved later, by PlaceStandalones. One that rides on a body is placed there
      // on each call, whatever this flag says.
      standalone->placeDirty = true;
      if (relayered) UpdateLayers(*standalone);
    } else if (collider.sim_) {
      if (placed) {
        // A simultaneous layer change needs no extra call, because BuildGroup computes the masks
        // from the new layer_. If sim_ is already null, the group was dissolved earlier and the
        // rebuild will read the new pose.
        Dissolve(*collider.sim_);  // the shape and the mass spread have changed
      } else {
        UpdateLayers(*collider.sim_);
      }
    }
  }
}

// The search starts at the collider's own object and climbs, so the first hit is the nearest.
// Bodies not registered with this world are passed over, and null means that the collider is
// static.
Rigidbody* PhysicsWorld::OwnerOf(const Collider& collider) const {
  for (const GameObject* object = &collider.gameObject(); object; object = object->parentObject())
    for (const auto& component : object->components())
      if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->world_ == this) return body;
  return nullptr;
}

// A trigger stays in its owner's list but gets an object of its own, so it adds neither shape nor
// mass to the body. A solid collider changes both, which is why the owner's group has to be built
// again.
void PhysicsWorld::Attach(Collider& collider, Rigidbody* owner) {
  collider.owner_ = owner;
  collider.builtAsTrigger_ = collider.isTrigger_;
  if (owner) owner->colliders_.push_back(&collider);
  if (collider.isTrigger_ || !owner) {
    MakeStandalone(collider);
  } else if (owner->group_) {
    Dissolve(*owner->group_);
  } else {
    MarkDirty(*owner);
  }
}

void PhysicsWorld::Detach(Collider& collider) {
  // Tested first because a standalone collider has sim_ set too, pointing at its own object, and
  // Dissolve handles welded groups only.
  if (collider.standalone_) {
    RemoveFromWorld(*collider.standalone_);
    collider.standalone_.reset();
  } else if (collider.sim_) {
    Dissolve(*collider.sim_);
  } else if (collider.owner_) {
    MarkDirty(*collider.owner_);
  }
  if (collider.owner_) {
    auto& list = collider.owner_->colliders_;
    list.erase(std::remove(list.begin(), list.end(), &collider), list.end());
  }
  collider.owner_ = nullptr;
  // For a standalone collider this still pointed at the object freed above.
  collider.sim_ = nullptr;
}

void PhysicsWorld::MakeStandalone(Collider& collider) {
  auto sim = std::make_unique<SimBody>();
  sim->colliders = {&collider};
  if (collider.isTrigger_) {
    sim->kind = SimBody::Kind::Trigger;
    sim->rider = collider.owner_;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape_.get());
    // A trigger on a body is flagged kinematic and kept from deactivating, because it moves with
    // the body; one without a body stays put and may sleep.
    const int motion = sim->rider ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | motion);
    object->setActivationState(sim->rider ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    sim->object = std::move(object);
  } else {
    sim->kind = SimBody::Kind::Static;
    // Mass 0 is how Bullet marks a rigid body as static.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, collider.shape_.get());
    sim->object = std::make_unique<btRigidBody>(info);
  }
  sim->object->setUserPointer(sim.get());
  const btTransform local = ToBt(collider.localPosition_, collider.localRotation_);
  // Without an owner the local pose is already the world pose, as LocalPose returns it.
  sim->object->setWorldTransform(sim->rider ? SimBody::MemberFrame(*sim->rider) * local : local);
  sim->placeDirty = false;
  collider.sim_ = sim.get();
  collider.standalone_ = std::move(sim);
  // The masks have to be set before the object enters the broadphase, where pairs start to be
  // filtered. The object has no broadphase handle yet, so this call does not insert it.
  UpdateLayers(*collider.standalone_);
  AddToWorld(*collider.standalone_);
}

void PhysicsWorld::AddToWorld(SimBody& sim) {
  if (btRigidBody* body = sim.rigid()) {
    // Group 1 and mask -1 let every pair through Bullet's built-in group test; the layer masks are
    // kept in the SimBody instead.
    bullet_->world.addRigidBody(body, 1, -1);
  } else {
    bullet_->world.addCollisionObject(sim.object.get(), 1, -1);
  }
}

void PhysicsWorld::RemoveFromWorld(SimBody& sim) {
  // No broadphase handle means the object is not in the world, so a second removal does nothing.
  if (!sim.object->getBroadphaseHandle()) return;
  if (btRigidBody* body = sim.rigid()) {
    bullet_->world.removeRigidBody(body);
  } else {
    bullet_->world.removeCollisionObject(sim.object.get());
  }
}

// Pairs are filtered when the broadphase finds them, so a change of layers re-inserts the object.
void PhysicsWorld::UpdateLayers(SimBody& sim) {
  // A group takes the union over its colliders: with parts on layers 2 and 5 it collides with
  // whatever either layer collides with.
  std::uint32_t layers = 0, collidesWith = 0;
  for (const Collider* collider : sim.colliders) {
    layers |= LayerTable::Bit(collider->layer_);
    collidesWith |= layers_.CollisionMask(collider->layer_);
  }
  // Re-inserting an object throws away its cached pairs and contacts, so unchanged masks must not
  // get that far.
  if (layers == sim.layers && collidesWith == sim.collidesWith) return;
  sim.layers = layers;
  sim.collidesWith = collidesWith;
  if (!sim.object || !sim.object->getBroadphaseHandle()) return;
  RemoveFromWorld(sim);
  AddToWorld(sim);
}

void PhysicsWorld::PlaceStandalones(bool ridersOnly) {
  for (Collider* collider : colliders_) {
    SimBody* sim = collider->standalone_.get();
    if (!sim) continue;
    // A rider's world pose changes whenever its body moves, with no change to the collider's local
    // pose, so it is placed on each call without asking placeDirty.
    if (sim->rider) {
      sim->object->setWorldTransform(SimBody::MemberFrame(*sim->rider) *
                                     ToBt(collider->localPosition_, collider->localRotation_));
    } else if (!ridersOnly && sim->placeDirty) {
      sim->object->setWorldTransform(ToBt(collider->localPosition_, collider->localRotation_));
      sim->placeDirty = false;
    } else {
      continue;
    }
    // Setting the transform does not touch the broadphase; without this it would keep the box of
    // the old place.
    bullet_->world.updateSingleAabb(sim->object.get());
  }
}

}  // namespace platform
