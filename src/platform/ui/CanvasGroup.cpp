/*
 * Answers what the groups around an object allow by walking from the object up to the root and
 * folding each enabled group's setting into one result: alphas multiply, and a single false flag
 * forbids.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/GameObject.h"

namespace platform {

namespace {
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const GameObject* node = &object; node; node = node->parentObject()) {
    for (CanvasGroup* group : node->GetComponents<CanvasGroup>()) {
      // A disabled group is passed over entirely, its ignoreParentGroups included.
      if (!group->enabled()) continue;
      visit(*group);
      // The ignoring group itself still counts, since it was visited first: 0.5 below a parent's
      // 0.5 gives 0.5 here, not 0.25.
      if (group->ignoreParentGroups) return;
    }
  }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha; });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.interactable; });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.blocksRaycasts; });
  return allowed;
}

}  // namespace platform
