#pragma once
// PhysicsWorld: the engine module that owns the Bullet world. Each fixed step it brings the bodies
// up to date with their transforms, runs one stepSimulation(fixedDeltaTime, 0), writes the poses
// of dynamic bodies back, breaks overloaded joints and sends the contact callbacks.
//
// Unbreakable fixed joints between dynamic bodies are welded: the bodies they hold together are
// simulated as one Bullet body with a compound shape, which is both far cheaper and perfectly
// stiff. Destroying such a joint splits the welded body again at the next step. Breakable joints
// and joints to kinematic bodies or the world stay Bullet constraints. A constraint alone lets a
// heavy welded body sag from the kinematic body it hangs on, and contacts push it further away,
// so an unbreakable one also pins: after the step the dynamic side is set back onto the joint's
// pose with the kinematic side's motion (the body still collides and reports its contacts).
//
// Determinism: bodies, colliders and joints are kept in registration order and every callback is
// sent in a fixed order, so two runs of the same scene produce bit-identical poses.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Ray.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerMask.h"

class btCollisionShape;
class btTransform;

namespace platform {

class Collider;
class FixedJoint;
class Rigidbody;
struct JointLink;
struct MassProperties;
struct RaycastHit;
struct SimBody;

class PhysicsWorld : public EngineModule {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void PhysicsStep(float deltaTime) override;

  const LayerTable& layers() const { return layers_; }
  void SetLayerName(int layer, std::string name) { layers_.SetLayerName(layer, std::move(name)); }
  void IgnoreLayerCollision(int a, int b, bool ignore);
  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);
  bool weldsJoints() const { return weldsJoints_; }
  void SetWeldsJoints(bool weld);  // off: every joint is a Bullet constraint (kept for comparison)
  int solverIterations() const;
  void SetSolverIterations(int iterations);
  long long stepCount() const { return steps_; }
  int simulatedBodyCount() const { return static_cast<int>(groups_.size()); }
  int constraintCount() const;

  void SyncTransforms();
  bool Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask);
  std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius, std::uint32_t layerMask);
  std::vector<Collider*> OverlapBox(const glm::vec3& centre, const glm::vec3& halfExtents, const glm::quat& rotation,
                                    std::uint32_t layerMask);

  // Called by the components' hooks and setters.
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Restructure(Rigidbody& body);  // mass or kinematic switch: the simulated body is rebuilt
  void Retune(Rigidbody& body);       // gravity, drag or axis locks changed
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(FixedJoint& joint);
  void Remove(FixedJoint& joint);
  void Relink(FixedJoint& joint);                      // connected body or strength changed
  Rigidbody* OwnerOf(const Collider& collider) const;  // the nearest enabled body on or above it

 private:
  struct Bullet;

  // Colliders: attachment to bodies, shapes and layers.
  void RefreshColliders();
  void Attach(Collider& collider, Rigidbody* owner);
  void Detach(Collider& collider);
  void MakeStandalone(Collider& collider);
  void AddToWorld(SimBody& sim);
  void RemoveFromWorld(SimBody& sim);
  void UpdateLayers(SimBody& sim);
  void PlaceStandalones(bool ridersOnly);

  // Welded groups of bodies.
  void MarkDirty(Rigidbody& body);
  void Dissolve(SimBody& group);
  void RebuildGroups();
  std::vector<Rigidbody*> WeldedSet(Rigidbody& seed);
  bool Welds(const FixedJoint& joint) const;
  void BuildGroup(std::vector<Rigidbody*> members);
  MassProperties WeighMembers(SimBody& group, std::vector<btTransform>& memberFrames,
                              std::vector<btTransform>& colliderFrames);
  btCollisionShape* ShapeGroup(SimBody& group, const btTransform& frame,
                               const std::vector<btTransform>& colliderFrames);
  void CarryMomentum(SimBody& group, const MassProperties& whole);
  void ApplyParams(SimBody& group);
  void FollowTransforms();
  void ApplyRequests();
  void WriteBack();

  // Joints.
  Rigidbody* Registered(Rigidbody* body) const;
  void Link(FixedJoint& joint);
  void Unlink(FixedJoint& joint);
  void CreatePendingLinks();
  void ProjectPins();
  void BreakOverloadedJoints();

  std::vector<Collider*> Overlap(const btCollisionShape& shape, const btTransform& pose, std::uint32_t layerMask);
  static bool ChildShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b);

  std::unique_ptr<Bullet> bullet_;
  LayerTable layers_;
  ContactTracker contacts_;
  glm::vec3 gravity_{0, -9.81f, 0};
  bool weldsJoints_ = true;
  float stepDelta_ = 0;
  long long steps_ = 0;
  long long nextSerial_ = 1;
  bool attachmentsDirty_ = false;
  bool layersDirty_ = false;
  bool syncing_ = false;

  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<FixedJoint*> joints_;
  std::vector<std::unique_ptr<SimBody>> groups_;
  std::vector<Rigidbody*> dirtyBodies_;
  std::vector<FixedJoint*> pendingLinks_;
  std::vector<std::weak_ptr<JointLink>> pins_;  // in the order they were made
};

}  // namespace platform
