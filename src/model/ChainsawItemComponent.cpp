/*
 * Runs the base item's Awake, then puts the rigidbody, if any, to sleep.
 */
#include "model/ChainsawItemComponent.h"

#include "platform/physics/Rigidbody.h"

namespace vendaloo {

void ChainsawItemComponent::Awake() {
  ItemComponent::Awake();
  if (auto* body = GetComponent<platform::Rigidbody>()) body->Sleep();
}

}  // namespace vendaloo
