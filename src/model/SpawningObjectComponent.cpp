/*
 * Turns a part's body from kinematic to dynamic, either together with the base class's gravity
 * switch or on its own.
 */
#include "model/SpawningObjectComponent.h"

#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace vendaloo {

void SpawningObjectComponent::SwitchOnGravity() {
  PlaneElementComponent::SwitchOnGravity();
  if (platform::Rigidbody* body = Rb()) body->SetIsKinematic(false);
}

void SpawningObjectComponent::ActivateInGame() {
  if (platform::Rigidbody* body = Rb()) body->SetIsKinematic(false);
}

// Needs pointToCheckConnections to be set.
glm::vec3 SpawningObjectComponent::ZoneCentre() const { return pointToCheckConnections->position(); }

}  // namespace vendaloo
