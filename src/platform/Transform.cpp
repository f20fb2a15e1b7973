/*
 * Keeps each transform's position, rotation and scale relative to its parent and derives world
 * values from them on demand. The setters, world-space ones included, end up changing local values
 * and calling MarkDirty, which invalidates the whole subtree; localToWorldMatrix rebuilds a matrix
 * when it is next read. Parent links and sibling lists change together, with the scene's root list
 * serving as the sibling list of parentless transforms.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace platform {

namespace {
unsigned long long versionCounter = 0;

// Maps an angle into [0, 360): -90 becomes 270. A tiny negative such as -1e-9 rounds to exactly
// 360 after the addition, so the last test turns it into 0.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped = 0;
  return wrapped;
}
}  // namespace

// Applied to a vector, the product turns about z first, then x, then y; QuatToEuler relies on this
// order.
glm::quat EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

// The result is one of several equal triples, as asin keeps x within 90 degrees of zero: (100, 0,
// 0) comes back as about (80, 180, 180). The clamp keeps rounding from pushing the sine outside
// asin's domain.
glm::vec3 QuatToEuler(const glm::quat& rotation) {
  // For R = Ry Rx Rz: m12 = -sin x, m02 / m22 give y, m10 / m11 give z (row, column).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  auto at = [&](int row, int column) { return m[column][row]; };
  const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sinX), y, z;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {  // gimbal lock: put the whole turn on y
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0;
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

// Does not stop at children that are already dirty, because their version must still advance. Thus
// version() changes whenever the transform or an ancestor is marked.
void Transform::MarkDirty() {
  dirty_ = true;
  localVersion_ = ++versionCounter;
  for (Transform* child : children_) child->MarkDirty();
}

unsigned long long Transform::version() const { return localVersion_; }

void Transform::SetLocalPosition(const glm::vec3& value) {
  localPosition_ = value;
  MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& value) {
  localRotation_ = glm::normalize(value);
  MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& value) {
  localScale_ = value;
  MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

// A clean matrix can be returned without looking at the ancestors, since a change to one of them
// would have marked this transform dirty too.
const glm::mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

// Brings the world point into the parent's space: under an unrotated parent at x = 10 with scale
// 2, world x = 14 is stored as local x = 2.
void Transform::SetPosition(const glm::vec3& value) {
  SetLocalPosition(parent_ ? glm::vec3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(value, 1)) : value);
}

glm::quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const glm::quat& value) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * value : value);
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  SetRotation(rotation);
  SetPosition(position);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
  return glm::inverse(rotation()) * direction;
}

void Transform::Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(localRotation_ * EulerToQuat(eulerDegrees)); }

// Turns the +z axis towards the target. A target at the transform's own position gives no
// direction to normalize, so the rotation is kept.
void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  const glm::vec3 direction = worldTarget - position();
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

void Transform::DetachFromParent() {
  auto& siblings = gameObject().scene().SiblingsOf(*this);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && !parent->IsAlive()) {
    Log::Error("'" + gameObject().name + "' cannot be parented to a destroyed object");
    return;
  }
  for (Transform* ancestor = parent; ancestor; ancestor = ancestor->parent_)
    if (ancestor == this) return;  // would make a cycle
  // World values are read before relinking, while the old parent chain still defines them.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  Scene& scene = gameObject().scene();
  if (parent_) {
    DetachFromParent();
  } else {
    scene.RemoveRoot(*this);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    scene.AddRoot(*this);
  }
  if (worldPositionStays) {
    const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
    // Dividing by the size and multiplying by the sign handles mirrored parents: world scale 6
    // under a parent scale of -2 gives -3. The lower bound avoids a division by zero.
    localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-9f)) * glm::sign(parentScale);
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRotation) : worldRotation;
    localPosition_ =
        parent_ ? glm::vec3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(worldPosition, 1)) : worldPosition;
  }
  MarkDirty();
  // Last, because it may run hooks, which should see the finished links and local values.
  scene.RefreshActivation(gameObject());
}

Transform* Transform::Find(const std::string& childName) const {
  for (Transform* child : children_)
    if (child->gameObject().name == childName) return child;
  return nullptr;
}

Transform* Transform::root() {
  Transform* top = this;
  while (top->parent_) top = top->parent_;
  return top;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* node = this; node; node = node->parent_)
    if (node == &ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  auto& siblings = gameObject().scene().SiblingsOf(const_cast<Transform&>(*this));
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions after removal, so the clamp uses the shortened list: moving A in A,
// B, C to 5 clamps to 2 and gives B, C, A. SetAsLastSibling relies on this.
void Transform::SetSiblingIndex(int index) {
  auto& siblings = gameObject().scene().SiblingsOf(*this);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  auto& siblings = gameObject().scene().SiblingsOf(*this);
  SetSiblingIndex(static_cast<int>(siblings.size()));
}

}  // namespace platform
