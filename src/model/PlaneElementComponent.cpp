/*
 * Maintains an element's rigid body and its place in the joint graph. Each link is recorded on
 * both elements, in a list that gives the order and a dictionary that finds the joint, so leaving
 * the graph has to edit both sides. StartGoingToRemove only marks the element and lets it fall;
 * its joints stay until ClearContacts.
 */
#include "model/PlaneElementComponent.h"

#include <algorithm>

#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"

namespace vendaloo {

namespace {

const char* const kNoBodyLine = "-------------------------------------------------------------------- ";

void DestroyJoint(const platform::Ref<platform::FixedJoint>& joint) {
  if (joint) platform::Destroy(joint.Get());
}

void Forget(PlaneElementComponent& element, const PlaneElementComponent::ElementRef& neighbour) {
  element.contactingElementsDictionary.erase(neighbour);
  std::erase(element.contactingElementsList, neighbour);
}

}  // namespace

void PlaneElementComponent::Awake() { rb = GetComponent<platform::Rigidbody>(); }

platform::Rigidbody* PlaneElementComponent::Rb() {
  // Looked up on demand, so the body can be found even before Awake has run.
  if (!rb) rb = GetComponent<platform::Rigidbody>();
  return rb.Get();
}

void PlaneElementComponent::SetPlane(PlaneComponent* plane) { planeComponent = plane; }

void PlaneElementComponent::SwitchOnGravity() {
  if (platform::Rigidbody* body = Rb()) {
    body->SetUseGravity(true);
    return;
  }
  platform::Log::Info(kNoBodyLine + gameObject().name);
}

void PlaneElementComponent::ClearContacts() {
  const ElementRef self(this);
  while (!contactingElementsList.empty()) {
    // A copy, because the list entry is popped below while the neighbour is still needed as a key.
    const ElementRef neighbour = contactingElementsList.back();
    // A neighbour that is already gone has no records to edit, but this element's own entries must
    // still go or the loop would not end.
    if (neighbour) {
      auto jointOnSelf = neighbour->contactingElementsDictionary.find(self);
      if (jointOnSelf != neighbour->contactingElementsDictionary.end()) DestroyJoint(jointOnSelf->second);
      Forget(*neighbour, self);
    }
    auto jointOnNeighbour = contactingElementsDictionary.find(neighbour);
    if (jointOnNeighbour != contactingElementsDictionary.end()) DestroyJoint(jointOnNeighbour->second);
    contactingElementsDictionary.erase(neighbour);
    contactingElementsList.pop_back();
  }
}

void PlaneElementComponent::StartGoingToRemove() {
  goingToRemove = true;
  SwitchOnGravity();
}

}  // namespace vendaloo
