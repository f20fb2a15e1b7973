#pragma once
// Collision: what a solid contact tells each of its two sides.
#include <glm/glm.hpp>
#include <vector>

#include "platform/Ref.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  glm::vec3 point{0.0f};   // midway between the two surfaces
  glm::vec3 normal{0.0f};  // points from the other collider towards this one
  float separation = 0;    // negative while the shapes overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

struct Collision {
  Ref<Collider> collider;      // the other collider
  Ref<Rigidbody> rigidbody;    // the other collider's body, if it has one
  Ref<GameObject> gameObject;  // the other collider's object
  Ref<Transform> transform;    // the other collider's transform
  Ref<Collider> thisCollider;  // the collider this record was sent for
  std::vector<ContactPoint> contacts;
  glm::vec3 relativeVelocity{0.0f};  // velocity of the other side minus this side, at the first contact

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }

  // One record stands for one pair of colliders: the enter, stay and exit records of a pair are equal.
  bool operator==(const Collision& other) const {
    return collider == other.collider && thisCollider == other.thisCollider;
  }
};

}  // namespace platform
