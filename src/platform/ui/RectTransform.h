#pragma once
// RectTransform: the rectangle of a UI widget, kept beside the object's Transform.
//
// The widget's Transform holds its pivot's position in the parent's space; under a screen-space
// Canvas that makes a widget's world position its screen pixel position (origin bottom left).
// The rectangle follows the parent's: each anchor is a fraction of the parent's rectangle, the
// size is the distance between the anchors plus `sizeDelta`, and `anchoredPosition` is the
// pivot's offset from the anchors' reference point. A widget keeps its anchored position when
// its parent's rectangle changes, as a laid-out screen expects when the window is resized.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/UiParts.h"
#include "platform/ui/UiRect.h"

namespace platform {

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // The object's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& object);

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 anchoredPosition() const;
  void SetAnchorMin(const glm::vec2& value);
  void SetAnchorMax(const glm::vec2& value);
  void SetAnchors(const glm::vec2& min, const glm::vec2& max);
  void SetPivot(const glm::vec2& value);
  void SetSizeDelta(const glm::vec2& value);
  void SetAnchoredPosition(const glm::vec2& value);
  // Makes the size along one axis `size`, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetSize(const glm::vec2& size);
  // Anchors on the parent's corners, no offset: the widget covers its parent.
  void StretchToParent();
  // Fixed size at a fractional point of the parent (anchors and pivot at `anchor`).
  void Place(const glm::vec2& anchor, const glm::vec2& anchoredPosition, const glm::vec2& size);

  // The rectangle in the widget's own space, relative to its pivot.
  UiRect rect() const;
  glm::vec2 size() const { return rect().size(); }
  // Corners in order bottom left, top left, top right, bottom right.
  void GetLocalCorners(glm::vec3 corners[4]) const;
  void GetWorldCorners(glm::vec3 corners[4]) const;
  // The screen-pixel bounds of the world corners.
  UiRect ScreenRect() const;
  glm::vec2 ScreenToLocal(const glm::vec2& screenPoint) const;
  bool ContainsScreenPoint(const glm::vec2& screenPoint) const { return rect().Contains(ScreenToLocal(screenPoint)); }

  // Reparents the widget. With worldPositionStays it keeps its place and size on the screen
  // (Transform::SetParent alone keeps the place but lets stretched anchors take the new
  // parent's size); otherwise it keeps its anchored position and size delta.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  // The parent's RectTransform, if the parent has one.
  RectTransform* parentRect() const;
  // The UI components on this object.
  const UiParts& parts() const;

 private:
  UiRect ParentRect() const;
  glm::vec2 AnchorReference(const UiRect& parentRect) const;
  // Runs an edit of this rectangle while every widget below keeps its anchored position.
  template <class Edit>
  void EditKeepingChildren(Edit edit);

  // The parent's RectTransform as last found; looked up again when the parent changes.
  mutable const Transform* parentSeen_ = nullptr;
  mutable Ref<RectTransform> parentRectSeen_;
  // Parts as found when the object had this many components, the last one at that address.
  mutable UiParts parts_;
  mutable size_t partsCount_ = 0;
  mutable const Component* partsLast_ = nullptr;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
};

}  // namespace platform
