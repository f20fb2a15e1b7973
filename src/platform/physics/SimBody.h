#pragma once
// SimBody: one Bullet collision object and what it stands for: a set of welded Rigidbodies
// (one body, or several held together by unbreakable joints), or one static or trigger collider.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Collider;
class Rigidbody;

struct SimBody {
  enum class Kind { Dynamic, Kinematic, Static, Trigger };

  Kind kind = Kind::Static;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody except for triggers
  std::unique_ptr<btCompoundShape> compound;  // when the colliders do not sit at the body's frame
  std::unique_ptr<btCollisionShape> empty;    // a body without solid colliders
  std::vector<Rigidbody*> members;            // empty for a static or trigger collider
  std::vector<Collider*> colliders;           // by compound child index
  Rigidbody* rider = nullptr;                 // a trigger's body, whose pose it follows
  std::uint32_t layers = 0;                   // layer bits of the colliders
  std::uint32_t collidesWith = 0;             // layers any collider may touch
  bool paramsDirty = true;
  bool placeDirty = true;     // a static collider was moved
  bool mixedGravity = false;  // welded bodies of which only some use gravity
  bool wasActive = false;

  // Motion at the start of the step, for the relative velocity of collision records.
  btVector3 stepLinear{0, 0, 0};
  btVector3 stepAngular{0, 0, 0};
  btVector3 stepCenter{0, 0, 0};

  btRigidBody* rigid() const { return btRigidBody::upcast(object.get()); }
  bool isBody() const { return kind == Kind::Dynamic || kind == Kind::Kinematic; }
  bool hasBody() const { return isBody() || rider != nullptr; }
  // The set of welded bodies this object belongs to, to keep a body's own colliders apart.
  const void* identity() const;
  Collider* ColliderAt(int childIndex) const;
  btVector3 VelocityAt(const btVector3& point) const { return stepLinear + stepAngular.cross(point - stepCenter); }

  static btTransform Offset(const Rigidbody& member);       // the member's frame in this body's frame
  static btTransform MemberFrame(const Rigidbody& member);  // the member's frame in the world
  static btVector3 MemberCenter(const Rigidbody& member);   // the member's centre of mass in the world

  static SimBody* Of(const btCollisionObject* object) { return static_cast<SimBody*>(object->getUserPointer()); }
  // Whether two objects may produce contacts or trigger events at all.
  static bool MayTouch(const SimBody& a, const SimBody& b);
};

}  // namespace platform
