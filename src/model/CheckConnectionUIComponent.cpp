/*
 * Shows a connection state by swapping the sprite and setting an animator bool, each skipped if
 * its target is absent, so repeating a call changes nothing further.
 */
#include "model/CheckConnectionUIComponent.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"

namespace vendaloo {

void CheckConnectionUIComponent::Start() {
  if (animator) animator->Play(startAnimName);
}

void CheckConnectionUIComponent::Connected() {
  if (image) image->sprite = connectedSprite;
  if (animator) animator->SetBool(animTriggerName, true);
}

void CheckConnectionUIComponent::Disconnected() {
  if (image) image->sprite = baseSprite;
  if (animator) animator->SetBool(animTriggerName, false);
}

}  // namespace vendaloo
