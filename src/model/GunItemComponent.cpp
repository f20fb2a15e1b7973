/*
 * Runs the base set-up first, then puts the body, if present, to sleep.
 */
#include "model/GunItemComponent.h"

#include "platform/physics/Rigidbody.h"

namespace vendaloo {

void GunItemComponent::Awake() {
  ItemComponent::Awake();
  if (auto* body = GetComponent<platform::Rigidbody>()) body->Sleep();
}

}  // namespace vendaloo
