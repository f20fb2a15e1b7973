/*
 * Both kinds of detail run the base Awake, which hides the outline, and then put their rigid body
 * to sleep if they have one.
 */
#include "model/ChainsawItemComponent.h"
#include "model/GunItemComponent.h"
#include "platform/physics/Rigidbody.h"

namespace vendaloo {

namespace {
void SleepBody(platform::Component& item) {
  if (auto* body = item.GetComponent<platform::Rigidbody>()) body->Sleep();
}
}  // namespace

void GunItemComponent::Awake() {
  ItemComponent::Awake();
  SleepBody(*this);
}

void ChainsawItemComponent::Awake() {
  ItemComponent::Awake();
  SleepBody(*this);
}

}  // namespace vendaloo
