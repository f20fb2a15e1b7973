#pragma once
// CanvasGroup: fades, disables or lets the pointer through a whole branch of widgets.
// Groups multiply down the hierarchy unless a group ignores the groups above it.
#include "platform/Component.h"

namespace platform {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups on and above `object` allow.
  static float AlphaAt(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);
};

// RectMask: widgets below it are drawn, and take the pointer, only inside its rectangle.
class RectMask : public Component {};

}  // namespace platform
