// PhysicsWorld, the body side: welding bodies into simulated bodies, their mass, their motion,
// and keeping them in step with the transforms.
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/JointLink.h"
#include "platform/physics/MassProperties.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SimBody.h"

namespace platform {

namespace {

// Bullet's defaults (0.8 m/s, 1 rad/s) put slowly rolling bodies to sleep.
constexpr btScalar kLinearSleepThreshold = 0.1f;
constexpr btScalar kAngularSleepThreshold = 0.1f;
constexpr float kMinimumMass = 1e-7f;
// A collider closer to its body's frame than this, and turned less than this (in |w| of its
// rotation), is used as the body's own shape, without a compound around it.
constexpr btScalar kAtOriginDistance = 1e-6f;
// |w| is the cosine of half the angle, so this allows a turn of about 0.0009 rad.
constexpr btScalar kAtOriginTurn = 1e-7f;
constexpr btScalar kPi = glm::pi<btScalar>();
// The locks of each axis, x y z.
constexpr std::array kPositionLocks{RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                    RigidbodyConstraints::FreezePositionZ};
constexpr std::array kRotationLocks{RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                    RigidbodyConstraints::FreezeRotationZ};

// A root has depth 0 and its grandchild 2. WriteBack sorts by this value to write parents before
// children.
int Depth(const Transform& transform) {
  int depth = 0;
  for (const Transform* node = transform.parent(); node; node = node->parent()) ++depth;
  return depth;
}

btScalar SphereVolume(btScalar radius) { return 4 * kPi / 3 * radius * radius * radius; }

// Sizes are half extents: a sphere's radius, a box's half sides, a capsule's radius and the
// half length of its straight part.
btScalar Volume(const ShapeSpec& spec) {
  // The sizes here are not clamped as in MakeShape, so a flat box has volume 0; WeighMembers
  // handles a total of 0 separately.
  const glm::vec3& s = spec.size;
  switch (spec.type) {
    case ShapeSpec::Type::Sphere:
      return SphereVolume(s.x);
    case ShapeSpec::Type::Box:
      // The factor 8 comes from the half sides: three of 0.5 give a volume of 1.
      return 8 * s.x * s.y * s.z;
    case ShapeSpec::Type::Capsule:
      // The two round ends make up one sphere, and the straight part is a cylinder of length 2 *
      // s.y.
      return SphereVolume(s.x) + kPi * s.x * s.x * (2 * s.y);
  }
  return 0;
}

// glm indexes by column first and Bullet by row first, so the indices swap places in both
// conversions.
glm::mat3 ToGlm(const btMatrix3x3& m) {
  glm::mat3 result;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) result[column][row] = m[row][column];
  return result;
}

btMatrix3x3 ToBt(const glm::mat3& m) {
  return btMatrix3x3(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]);
}

bool SitsAtOrigin(const btTransform& local, ShapeSpec::Type type) {
  if (local.getOrigin().length() > kAtOriginDistance) return false;
  if (type == ShapeSpec::Type::Sphere) return true;
  const btQuaternion rotation = local.getRotation();
  // w = -1 is the unrotated pose as well, hence the inner absolute value.
  return std::abs(std::abs(rotation.w()) - 1) <= kAtOriginTurn;
}

// A body's drag slows it by v /= 1 + drag * dt in every physics step. Bullet damps by
// v *= (1 - d)^dt instead; this is the d that takes off the same share in a step of `step`.
btScalar BulletDamping(float drag, float step) {
  // Solves (1 - d)^step = 1 / (1 + drag * step) for d. Drag 1 at a step of 0.02 gives d = 1 -
  // 1.02^-50, about 0.63, and Bullet then divides the speed by 1.02 in each step. A step of 0, the
  // initial value of stepDelta_, gives no damping.
  if (drag <= 0 || step <= 0) return 0;
  return btScalar(1 - std::pow(1.0 + double(drag) * step, -1.0 / step));
}

}  // namespace

// The flag keeps a body from being queued twice, and a body that does not belong to this world is
// ignored, which lets Dissolve call this for all its members.
void PhysicsWorld::MarkDirty(Rigidbody& body) {
  if (body.groupDirty_ || body.world_ != this) return;
  body.groupDirty_ = true;
  dirtyBodies_.push_back(&body);
}

// Takes a simulated body apart: its members keep their motion in the carried fields for
// CarryMomentum, their joints lose their links, and they are queued for RebuildGroups. The group
// is destroyed at the end, so callers must not use the reference afterwards.
void PhysicsWorld::Dissolve(SimBody& group) {
  btRigidBody& body = *group.rigid();
  for (Rigidbody* member : group.members) {
    // Each member leaves with the velocity of its own centre of mass, spin included: at 2 rad/s
    // about z, a member 3 m out along x gets an extra 6 m/s along y.
    const btVector3 arm = SimBody::MemberCenter(*member) - body.getCenterOfMassPosition();
    member->carriedVelocity_ = ToGlm(body.getVelocityInLocalPoint(arm));
    member->carriedAngularVelocity_ = ToGlm(body.getAngularVelocity());
    member->carriedSleeping_ = group.kind == SimBody::Kind::Dynamic && !body.isActive();
    for (FixedJoint* joint : member->joints_) {
      // A joint between two members can be met from both ends; the second time its link is gone
      // and it is not queued again.
      if (!joint->link_) continue;
      joint->link_.reset();
      pendingLinks_.push_back(joint);
    }
    member->group_ = nullptr;
    MarkDirty(*member);
  }
  // With sim_ cleared, a later Detach or refresh of these colliders does not try to dissolve the
  // group a second time.
  for (Collider* collider : group.colliders) collider->sim_ = nullptr;
  // The body must leave the Bullet world before the erase below frees it, or the world would hold
  // a dangling pointer.
  RemoveFromWorld(group);
  auto found = std::find_if(groups_.begin(), groups_.end(), [&](const auto& owned) { return owned.get() == &group; });
  assert(found != groups_.end() && "a simulated body belongs to the world that dissolves it");
  if (found != groups_.end()) groups_.erase(found);
}

void PhysicsWorld::RebuildGroups() {
  // One round may not be enough. WeldedSet can dissolve a group it runs into, and members of that
  // group which no weld reaches any more are marked dirty and wait for the next round.
  while (!dirtyBodies_.empty()) {
    std::vector<Rigidbody*> seeds;
    // The swap leaves an empty queue for bodies marked while this round builds, and clearing the
    // flags next lets MarkDirty accept the same bodies again.
    seeds.swap(dirtyBodies_);
    for (Rigidbody* body : seeds) body->groupDirty_ = false;
    // Serial order makes the result independent of the order in which bodies became dirty, which
    // repeatable runs depend on.
    std::sort(seeds.begin(), seeds.end(),
              [](const Rigidbody* a, const Rigidbody* b) { return a->serial_ < b->serial_; });
    // A seed may already have been taken into the group of an earlier seed, or have left this
    // world; both are skipped.
    for (Rigidbody* seed : seeds)
      if (seed->world_ == this && !seed->group_) BuildGroup(WeldedSet(*seed));
  }
  // Waits until the queue is empty, so that the bodies at both ends of a joint have their
  // simulated bodies.
  CreatePendingLinks();
}

// Parts of one Bullet body never collide with each other, so a joint with enableCollision_ cannot
// be welded. A missing end, a kinematic end or a joint from a body to itself rules out a weld too.
bool PhysicsWorld::Welds(const FixedJoint& joint) const {
  const Rigidbody* a = joint.ownerEnd_;
  const Rigidbody* b = joint.connectedEnd_;
  return weldsJoints_ && joint.unbreakable() && !joint.enableCollision_ && a && b && a != b && !a->isKinematic_ &&
         !b->isKinematic_;
}

// Collects everything reachable from the seed through welds: with A welded to B and B to C, seed A
// yields all three. The set grows while the loop walks it, and visited_ stops cycles.
std::vector<Rigidbody*> PhysicsWorld::WeldedSet(Rigidbody& seed) {
  std::vector<Rigidbody*> set{&seed};
  seed.visited_ = true;
  for (size_t i = 0; i < set.size(); ++i) {
    for (FixedJoint* joint : set[i]->joints_) {
      if (!Welds(*joint)) continue;
      Rigidbody* other = joint->ownerEnd_ == set[i] ? joint->connectedEnd_ : joint->ownerEnd_;
      assert(other && other->world_ == this && "a weld joins two bodies of this world");
      if (other->visited_) continue;
      // The neighbour cannot belong to two simulated bodies. Dissolving its group also saves its
      // velocity for the new one.
      if (other->group_) Dissolve(*other->group_);
      other->visited_ = true;
      set.push_back(other);
    }
  }
  // The marks live on the bodies, so one left behind would hide that body from the next search.
  for (Rigidbody* body : set) body->visited_ = false;
  // The same members give the same order whichever seed was used; WeighMembers relies on the first
  // one for its reference axes.
  std::sort(set.begin(), set.end(), [](const Rigidbody* a, const Rigidbody* b) { return a->serial_ < b->serial_; });
  return set;
}

// Builds one Bullet body from the members. The order matters: weighing fills the collider list and
// frames, the shape needs those frames, and momentum, parameters and masks are set before the body
// enters the world.
void PhysicsWorld::BuildGroup(std::vector<Rigidbody*> members) {
  auto owned = std::make_unique<SimBody>();
  SimBody& sim = *owned;
  sim.members = std::move(members);
  assert(!sim.members.empty() && "a simulated body has a member");
  // Welds join dynamic bodies only, so a kinematic body is always alone.
  assert(sim.members.size() == 1 ||
         std::none_of(sim.members.begin(), sim.members.end(), [](const Rigidbody* m) { return m->isKinematic_; }));
  const bool kinematic = sim.members.size() == 1 && sim.members.front()->isKinematic_;
  sim.kind = kinematic ? SimBody::Kind::Kinematic : SimBody::Kind::Dynamic;

  std::vector<btTransform> memberFrames, colliderFrames;
  const MassProperties whole = WeighMembers(sim, memberFrames, colliderFrames);
  assert(memberFrames.size() == sim.members.size() && colliderFrames.size() == sim.colliders.size());
  assert(whole.mass > 0 && "every member weighs at least the minimum mass");
  // Bullet takes a body's origin as its centre of mass and its inertia as a diagonal, so a dynamic
  // body uses the frame found by weighing. A kinematic body has no use for either and keeps its
  // member's own frame.
  const btTransform frame = kinematic ? memberFrames[0] : whole.frame;
  btCollisionShape* shape = ShapeGroup(sim, frame, colliderFrames);

  btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0 : whole.mass, nullptr, shape,
                                                kinematic ? btVector3(0, 0, 0) : whole.principalInertia);
  info.m_startWorldTransform = frame;
  info.m_linearSleepingThreshold = kLinearSleepThreshold;
  info.m_angularSleepingThreshold = kAngularSleepThreshold;
  auto body = std::make_unique<btRigidBody>(info);
  // Without this flag addRigidBody would overwrite the gravity that ApplyParams sets with that of
  // the world.
  body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (kinematic) {
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setActivationState(DISABLE_DEACTIVATION);
  }
  body->setUserPointer(&sim);
  sim.object = std::move(body);

  const btTransform toLocal = frame.inverse();
  // The new body starts asleep only if all its members were asleep; a single one awake keeps the
  // whole awake.
  bool sleeping = !kinematic;
  for (size_t i = 0; i < sim.members.size(); ++i) {
    Rigidbody& member = *sim.members[i];
    // From here on a member's pose is the body's pose times this offset. For a kinematic body the
    // offset is the identity, up to rounding.
    const btTransform offset = toLocal * memberFrames[i];
    member.offsetPosition_ = platform::ToGlm(offset.getOrigin());
    member.offsetRotation_ = platform::ToGlm(offset.getRotation());
    member.group_ = &sim;
    sleeping = sleeping && member.carriedSleeping_;
  }
  for (Collider* collider : sim.colliders) collider->sim_ = &sim;
  if (!kinematic) CarryMomentum(sim, whole);
  ApplyParams(sim);
  UpdateLayers(sim);
  AddToWorld(sim);
  if (sleeping) sim.rigid()->setActivationState(ISLAND_SLEEPING);
  // All joints of the members are queued, including some that Dissolve has queued before, so
  // pendingLinks_ can hold a joint more than once.
  for (Rigidbody* member : sim.members)
    for (FixedJoint* joint : member->joints_) pendingLinks_.push_back(joint);
  groups_.push_back(std::move(owned));
}

// Mass, centre of mass and inertia of the members, from their solid colliders; fills in the
// frames of the members and of the colliders (which join the group's list) as it goes.
MassProperties PhysicsWorld::WeighMembers(SimBody& group, std::vector<btTransform>& memberFrames,
                                          std::vector<btTransform>& colliderFrames) {
  std::vector<MassPart> parts;
  for (Rigidbody* member : group.members) {
    Transform& transform = member->transform();
    const btTransform frame = ToBt(transform.position(), transform.rotation());
    memberFrames.push_back(frame);
    member->depth_ = Depth(transform);
    // Records the pose the group is built from, so that FollowTransforms does not take it for a
    // move by code.
    member->seenVersion_ = transform.version();
    // Keeps a mass of 0 from making the body static in Bullet or dividing by zero; ApplyParams and
    // CarryMomentum use the same floor.
    const btScalar mass = std::max(member->mass_, kMinimumMass);
    btScalar volume = 0;
    int solids = 0;
    for (const Collider* collider : member->colliders_) {
      if (collider->builtAsTrigger_) continue;
      volume += Volume(collider->spec_);
      ++solids;
    }
    // Marks where this member's parts begin, so that it can be weighed alone below as well as
    // within the group.
    const size_t firstPart = parts.size();
    for (Collider* collider : member->colliders_) {
      if (collider->builtAsTrigger_) continue;
      const btTransform colliderFrame = frame * ToBt(collider->localPosition_, collider->localRotation_);
      group.colliders.push_back(collider);
      colliderFrames.push_back(colliderFrame);
      // Mass is spread by volume: 6 kg over solids of volume 1 and 2 gives 2 kg and 4 kg. If all
      // volumes are 0, the solids share equally.
      const btScalar share = volume > 0 ? mass * Volume(collider->spec_) / volume : mass / btScalar(solids);
      btVector3 inertia;
      collider->shape_->calculateLocalInertia(share, inertia);
      parts.push_back({colliderFrame.getOrigin(), colliderFrame.getBasis(), inertia, share});
    }
    // A body without solid colliders weighs like a unit cube at its origin.
    if (solids == 0) parts.push_back({frame.getOrigin(), frame.getBasis(), btVector3(1, 1, 1) * (mass / 6), mass});
    const std::vector<MassPart> own(parts.begin() + static_cast<long>(firstPart), parts.end());
    const MassProperties properties = CombineMasses(own, frame.getBasis());
    // Stored in the body's own frame so that it stays valid as the body moves. The inertia below
    // is in world axes and fits the pose at the time of building, which is when CarryMomentum
    // reads it.
    member->localCenterOfMass_ = ToGlm(frame.invXform(properties.frame.getOrigin()));
    member->inertia_ = ToGlm(properties.worldInertia);
  }
  // A lone collider's inertia is already diagonal in its own axes, so those are the reference;
  // otherwise the first member's axes serve.
  const btMatrix3x3 reference = colliderFrames.size() == 1 ? colliderFrames[0].getBasis() : memberFrames[0].getBasis();
  return CombineMasses(parts, reference);
}

// A lone shape at the body's frame is used as it is; anything else becomes a compound.
btCollisionShape* PhysicsWorld::ShapeGroup(SimBody& group, const btTransform& frame,
                                           const std::vector<btTransform>& colliderFrames) {
  const btTransform toLocal = frame.inverse();
  if (group.colliders.empty()) {
    // Bullet needs some shape even for a body without solid colliders. The group owns it, as it
    // does the compound.
    group.empty = std::make_unique<btEmptyShape>();
    return group.empty.get();
  }
  if (group.colliders.size() == 1 && SitsAtOrigin(toLocal * colliderFrames[0], group.colliders[0]->spec_.type))
    return group.colliders[0]->shape_.get();
  // The compound points to child shapes that the colliders own, so a collider must be detached
  // before its shape is replaced. Children are added in the order of group.colliders, so both
  // share the same index.
  group.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(group.colliders.size()));
  for (size_t i = 0; i < group.colliders.size(); ++i)
    group.compound->addChildShape(toLocal * colliderFrames[i], group.colliders[i]->shape_.get());
  return group.compound.get();
}

// Welding and splitting keep the momentum of the bodies involved.
void PhysicsWorld::CarryMomentum(SimBody& group, const MassProperties& whole) {
  btRigidBody& body = *group.rigid();
  // A body simulated alone takes its velocities as they are, since its own centre of mass is also
  // that of the group.
  if (group.members.size() == 1) {
    body.setLinearVelocity(ToBt(group.members[0]->carriedVelocity_));
    body.setAngularVelocity(ToBt(group.members[0]->carriedAngularVelocity_));
    return;
  }
  btVector3 momentum(0, 0, 0), angularMomentum(0, 0, 0);
  const btVector3 center = body.getCenterOfMassPosition();
  for (const Rigidbody* member : group.members) {
    // For example, 1 kg at 4 m/s welded to 3 kg at rest moves on at 1 m/s.
    const btScalar mass = std::max(member->mass_, kMinimumMass);
    const btVector3 velocity = ToBt(member->carriedVelocity_);
    momentum += velocity * mass;
    // The first term is the member's own spin; the second is what its straight motion contributes
    // around the common centre, so a part arriving off centre sets the whole turning.
    angularMomentum += ToBt(member->inertia_) * ToBt(member->carriedAngularVelocity_) +
                       (SimBody::MemberCenter(*member) - center).cross(velocity) * mass;
  }
  body.setLinearVelocity(momentum / whole.mass);
  // The sum is in world axes, so the inertia in world axes is inverted here and not the principal
  // one.
  body.setAngularVelocity(whole.worldInertia.inverse() * angularMomentum);
}

void PhysicsWorld::ApplyParams(SimBody& group) {
  group.paramsDirty = false;
  if (group.kind != SimBody::Kind::Dynamic) return;
  btRigidBody& body = *group.rigid();
  btScalar mass = 0, drag = 0, angularDrag = 0;
  size_t withGravity = 0;
  btVector3 linearFactor(1, 1, 1), angularFactor(1, 1, 1);
  for (const Rigidbody* member : group.members) {
    const btScalar memberMass = std::max(member->mass_, kMinimumMass);
    mass += memberMass;
    // Drag is averaged by mass: 1 kg with drag 0 and 3 kg with drag 2 give 1.5 for the whole.
    drag += member->drag_ * memberMass;
    angularDrag += member->angularDrag_ * memberMass;
    if (member->useGravity_) ++withGravity;
    const RigidbodyConstraints locks = member->constraints_;
    for (int axis = 0; axis < 3; ++axis) {
      // A lock on one member holds the whole simulated body along that axis, since its parts
      // cannot move separately.
      if (HasFlag(locks, kPositionLocks[axis])) linearFactor[axis] = 0;
      if (HasFlag(locks, kRotationLocks[axis])) angularFactor[axis] = 0;
    }
  }
  assert(mass > 0 && "a dynamic body has members of positive mass");
  // The damping fits a step of stepDelta_ only, so another step length needs the parameters
  // applied again.
  body.setDamping(BulletDamping(drag / mass, stepDelta_), BulletDamping(angularDrag / mass, stepDelta_));
  body.setLinearFactor(linearFactor);
  body.setAngularFactor(angularFactor);
  // If only some members use gravity, Bullet's own gravity is set to 0 and ApplyRequests pushes on
  // each of those members with its weight, at its own centre of mass.
  group.mixedGravity = withGravity != 0 && withGravity != group.members.size();
  body.setGravity(withGravity == group.members.size() ? platform::ToBt(gravity_) : btVector3(0, 0, 0));
}

// Brings moves made through transforms and the move requests into Bullet. A simulated body can
// follow one member per call, so later members' moves and requests are dropped, and WriteBack puts
// those of a dynamic body back at their offsets.
void PhysicsWorld::FollowTransforms() {
  for (auto& owned : groups_) {
    SimBody& sim = *owned;
    if (sim.paramsDirty) ApplyParams(sim);
    btRigidBody& body = *sim.rigid();
    bool placed = false;
    for (Rigidbody* member : sim.members) {
      Transform& transform = member->transform();
      const bool moved = transform.version() != member->seenVersion_;
      const bool asked = member->movePosition_ || member->moveRotation_;
      if (moved) member->depth_ = Depth(transform);
      // Also recorded for members that are passed over, or their discarded move would count as new
      // in the next call.
      member->seenVersion_ = transform.version();
      if (placed || (!moved && !asked)) {
        member->movePosition_.reset();
        member->moveRotation_.reset();
        continue;
      }
      // The first member moved by code carries the whole simulated body with it.
      btTransform target =
          moved ? platform::ToBt(transform.position(), transform.rotation()) : SimBody::MemberFrame(*member);
      // A request overrides its half of the pose and leaves the other half as it is: a position
      // request alone keeps the rotation.
      if (member->movePosition_) target.setOrigin(platform::ToBt(*member->movePosition_));
      if (member->moveRotation_) target.setRotation(platform::ToBt(*member->moveRotation_));
      // After a plain transform move the transform is already right; only a request has to be
      // written back.
      member->kinematicMoved_ = asked;
      member->movePosition_.reset();
      member->moveRotation_.reset();
      // The member's pose is the body's pose times its offset, so undoing the offset gives the
      // body pose that puts the member on its target.
      const btTransform pose = target * SimBody::Offset(*member).inverse();
      body.setWorldTransform(pose);
      // A kinematic body keeps its previous pose, so that Bullet derives the velocity it pushes with.
      if (sim.kind == SimBody::Kind::Dynamic) {
        // A dynamic body jumps to the new pose: both poses are set so that the distance does not
        // pass for motion, and it is woken so that it does not hang there asleep. Its velocity
        // stays as it was.
        body.setInterpolationWorldTransform(pose);
        body.activate(true);
      }
      bullet_->world.updateSingleAabb(&body);
      placed = true;
    }
  }
}

// Hands the forces, impulses, velocity changes and sleep requests gathered on the members to
// Bullet and clears them, so each acts once. It reads stepDelta_ and mixedGravity, so both must be
// current.
void PhysicsWorld::ApplyRequests() {
  for (auto& owned : groups_) {
    SimBody& sim = *owned;
    btRigidBody& body = *sim.rigid();
    const bool dynamic = sim.kind == SimBody::Kind::Dynamic;
    const bool single = sim.members.size() == 1;
    std::vector<std::pair<btVector3, btVector3>> velocityImpulses;  // impulse, arm
    for (Rigidbody* member : sim.members) {
      Rigidbody& m = *member;
      // Handled before the rest, so a force or velocity given along with a sleep request wakes the
      // body again. Sleep asked by one member stops the whole group.
      if (m.pendingSleep_ && dynamic) {
        if (*m.pendingSleep_) {
          body.setLinearVelocity(btVector3(0, 0, 0));
          body.setAngularVelocity(btVector3(0, 0, 0));
          body.setActivationState(ISLAND_SLEEPING);
        } else {
          body.activate(true);
        }
      }
      m.pendingSleep_.reset();
      // A kinematic body does not respond to forces; its requests are discarded so that they do
      // not pile up and take effect if it becomes dynamic later.
      if (!dynamic) {
        m.pendingVelocity_.reset();
        m.pendingAngularVelocity_.reset();
        m.force_ = m.torque_ = m.impulse_ = m.angularImpulse_ = glm::vec3(0);
        m.angularAcceleration_ = m.angularVelocityChange_ = glm::vec3(0);
        m.forcesAt_.clear();
        m.impulsesAt_.clear();
        continue;
      }
      const btVector3 center = body.getCenterOfMassPosition();
      const btVector3 arm = SimBody::MemberCenter(m) - center;
      bool touched = false;
      if (m.pendingVelocity_) {
        const btVector3 velocity = platform::ToBt(*m.pendingVelocity_);
        // A welded body changes as a whole, by the momentum this part asks for; every part's
        // request is measured against the motion before any of them, so equal requests agree.
        if (single) {
          body.setLinearVelocity(velocity);
        } else {
          // A 2 kg part that moves at 3 m/s and asks for 5 contributes an impulse of 4 kg m/s at
          // its own centre of mass.
          velocityImpulses.emplace_back(
              (velocity - body.getVelocityInLocalPoint(arm)) * std::max(m.mass_, kMinimumMass), arm);
        }
        m.pendingVelocity_.reset();
        touched = true;
      }
      if (m.pendingAngularVelocity_) {
        // All parts of a rigid body turn at the same rate, so this sets the whole; if several
        // members ask, the one with the highest serial wins.
        body.setAngularVelocity(platform::ToBt(*m.pendingAngularVelocity_));
        m.pendingAngularVelocity_.reset();
        touched = true;
      }
      // An acceleration counts for the length of the step and a change in full: 10 rad/s² over
      // 0.02 s adds 0.2 rad/s.
      const glm::vec3 spin = m.angularVelocityChange_ + m.angularAcceleration_ * stepDelta_;
      if (spin != glm::vec3(0)) {
        // Setting a velocity bypasses Bullet's axis factors, so the rotation locks are applied by
        // hand.
        body.setAngularVelocity(body.getAngularVelocity() + platform::ToBt(spin) * body.getAngularFactor());
        touched = true;
      }
      // Bullet takes the arm relative to the centre of mass of the whole, so a force on an outer
      // part also turns the group.
      if (m.force_ != glm::vec3(0)) body.applyForce(platform::ToBt(m.force_), arm);
      if (m.torque_ != glm::vec3(0)) body.applyTorque(platform::ToBt(m.torque_));
      if (m.impulse_ != glm::vec3(0)) body.applyImpulse(platform::ToBt(m.impulse_), arm);
      if (m.angularImpulse_ != glm::vec3(0)) body.applyTorqueImpulse(platform::ToBt(m.angularImpulse_));
      for (const auto& [force, point] : m.forcesAt_)
        body.applyForce(platform::ToBt(force), platform::ToBt(point) - center);
      for (const auto& [impulse, point] : m.impulsesAt_)
        body.applyImpulse(platform::ToBt(impulse), platform::ToBt(point) - center);
      touched = touched || m.force_ != glm::vec3(0) || m.torque_ != glm::vec3(0) || m.impulse_ != glm::vec3(0) ||
                m.angularImpulse_ != glm::vec3(0) || !m.forcesAt_.empty() || !m.impulsesAt_.empty();
      // Bullet does not wake a sleeping body when a force is applied, and the push would be lost.
      if (touched) body.activate(true);
      m.force_ = m.torque_ = m.impulse_ = m.angularImpulse_ = glm::vec3(0);
      m.angularAcceleration_ = m.angularVelocityChange_ = glm::vec3(0);
      m.forcesAt_.clear();
      m.impulsesAt_.clear();
      // Comes after the wake-up test, so a member's weight alone does not keep waking a resting
      // body.
      if (sim.mixedGravity && m.useGravity_) body.applyForce(platform::ToBt(gravity_ * m.mass_), arm);
    }
    // Held back until the loop is over, so that one part's velocity request does not shift the
    // motion that the next part measures its own against.
    for (const auto& [impulse, arm] : velocityImpulses) body.applyImpulse(impulse, arm);
  }
}

// Collects all poses before writing any of them, because they have to be sorted across groups
// first.
void PhysicsWorld::WriteBack() {
  struct Write {
    int depth;
    Rigidbody* member;
    btTransform frame;
  };
  std::vector<Write> writes;
  writes.reserve(bodies_.size());
  for (auto& owned : groups_) {
    SimBody& sim = *owned;
    const btRigidBody& body = *sim.rigid();
    if (sim.kind == SimBody::Kind::Dynamic) {
      // A sleeping body leaves its transforms alone. The wasActive half lets a body that is
      // inactive by now still have its pose written.
      if (!sim.wasActive && !body.isActive()) continue;
      for (Rigidbody* member : sim.members)
        writes.push_back({member->depth_, member, body.getWorldTransform() * SimBody::Offset(*member)});
    } else if (Rigidbody* member = sim.members.front(); member->kinematicMoved_) {
      member->kinematicMoved_ = false;
      // No offset is needed, because BuildGroup gave the kinematic body its member's own frame.
      writes.push_back({member->depth_, member, body.getWorldTransform()});
    }
  }
  // Parents first, so that a body below another keeps the pose it was given.
  std::stable_sort(writes.begin(), writes.end(), [](const Write& a, const Write& b) { return a.depth < b.depth; });
  for (const Write& write : writes) {
    Transform& transform = write.member->transform();
    transform.SetPositionAndRotation(platform::ToGlm(write.frame.getOrigin()),
                                     platform::ToGlm(write.frame.getRotation()));
    // Read after the write, so that the next FollowTransforms does not mistake the simulated pose
    // for a move by code.
    write.member->seenVersion_ = transform.version();
    // These colliders moved with the body and keep their local poses, so RefreshColliders can skip
    // them.
    for (Collider* collider : write.member->colliders_) collider->seenVersion_ = collider->transform().version();
  }
}

}  // namespace platform
