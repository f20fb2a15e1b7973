/*
 * Derives a widget's rectangle on demand from the parent's rectangle, the anchors, the pivot and
 * the size delta. The anchored position is not stored either: it is the Transform's local position
 * minus a reference point that moves with those inputs. Setters that change an input therefore run
 * through EditKeepingChildren, which records the anchored positions, applies the edit and writes
 * the positions back. Corner and screen queries build on rect() and the Transform's world matrix.
 */
#include "platform/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "platform/Transform.h"

namespace platform {

namespace {
// Stops at a child without a RectTransform. Widgets beneath such a child resolve against a default
// UiRect, so an edit further up does not move their reference point.
void CollectBelow(const Transform& node, std::vector<std::pair<Ref<RectTransform>, glm::vec2>>& out) {
  for (Transform* child : node.children()) {
    auto* rect = child->gameObject().GetComponent<RectTransform>();
    if (!rect) continue;
    out.emplace_back(Ref<RectTransform>(rect), rect->anchoredPosition());
    CollectBelow(*child, out);
  }
}
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  if (!parent) return nullptr;
  // The cached result counts only while the parent is the same Transform and the Ref is still
  // live. A parent without a RectTransform is looked up on each call, so one added later is found.
  if (parent == parentSeen_ && parentRectSeen_) return parentRectSeen_.Get();
  RectTransform* found = parent->gameObject().GetComponent<RectTransform>();
  parentSeen_ = parent;
  parentRectSeen_ = found;
  return found;
}

const UiParts& RectTransform::parts() const {
  const auto& components = gameObject().components();
  const Component* last = components.empty() ? nullptr : components.back().get();
  // A destroyed component stays listed until the end of the frame; its Ref turns false at once.
  if (components.size() != partsCount_ || last != partsLast_) {
    parts_ = UiParts::Find(gameObject());
    partsCount_ = components.size();
    partsLast_ = last;
  }
  return parts_;
}

UiRect RectTransform::ParentRect() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->rect() : UiRect{};
}

glm::vec2 RectTransform::AnchorReference(const UiRect& parent) const {
  // The pivot picks the point between the anchors, per axis: anchors 0 and 1 with pivot 0.25 give
  // a point a quarter of the way across the parent. Equal anchors give that anchor whatever the
  // pivot.
  const glm::vec2 anchorAtPivot = glm::mix(anchorMin_, anchorMax_, pivot_);
  return parent.min() + parent.size() * anchorAtPivot;
}

UiRect RectTransform::rect() const {
  const UiRect parent = ParentRect();
  // In a parent 400 wide, anchors 0 and 1 with a size delta of -20 give a width of 380; a pivot of
  // 0.5 then puts the left edge at -190.
  const glm::vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::anchoredPosition() const {
  return glm::vec2(transform().localPosition()) - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(const glm::vec2& value) {
  const glm::vec3 local = transform().localPosition();
  const glm::vec2 target = AnchorReference(ParentRect()) + value;
  // An unchanged target leaves the Transform untouched. Otherwise z is carried over, as layout
  // governs x and y alone.
  if (glm::vec2(local) == target) return;
  transform().SetLocalPosition({target, local.z});
}

template <class Edit>
void RectTransform::EditKeepingChildren(Edit edit) {
  // The positions must be read before the edit, because anchoredPosition() depends on the current
  // rectangles and would give shifted values afterwards. This widget's own position is kept the
  // same way, since its anchors and pivot also move its reference point.
  std::vector<std::pair<Ref<RectTransform>, glm::vec2>> below;
  CollectBelow(transform(), below);
  const glm::vec2 anchored = anchoredPosition();
  edit();
  SetAnchoredPosition(anchored);
  // Parents come before their children in the list, so each child sees its final parent.
  for (auto& [rect, position] : below)
    if (rect) rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(const glm::vec2& value) {
  if (value != anchorMin_) EditKeepingChildren([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(const glm::vec2& value) {
  if (value != anchorMax_) EditKeepingChildren([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
  if (min != anchorMin_ || max != anchorMax_)
    EditKeepingChildren([&] {
      anchorMin_ = min;
      anchorMax_ = max;
    });
}

void RectTransform::SetPivot(const glm::vec2& value) {
  if (value != pivot_) EditKeepingChildren([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(const glm::vec2& value) {
  if (value != sizeDelta_) EditKeepingChildren([&] { sizeDelta_ = value; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const float parentSize = ParentRect().size()[i];
  glm::vec2 delta = sizeDelta_;
  // Solves the size formula of rect() for the delta: a width of 300 in a parent 400 wide with
  // anchors 0 and 0.5 needs 300 - 200 = 100.
  delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetSize(const glm::vec2& size) {
  const glm::vec2 parentSize = ParentRect().size();
  SetSizeDelta(size - parentSize * (anchorMax_ - anchorMin_));
}

void RectTransform::StretchToParent() {
  EditKeepingChildren([&] {
    anchorMin_ = glm::vec2(0);
    anchorMax_ = glm::vec2(1);
    sizeDelta_ = glm::vec2(0);
  });
  // The edit has just restored the old anchored position, so the offset still has to be cleared.
  SetAnchoredPosition(glm::vec2(0));
}

void RectTransform::Place(const glm::vec2& anchor, const glm::vec2& anchoredPosition, const glm::vec2& size) {
  EditKeepingChildren([&] {
    // Equal anchors span no part of the parent, so the size delta alone is the size.
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    sizeDelta_ = size;
  });
  SetAnchoredPosition(anchoredPosition);
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays) {
  if (!worldPositionStays) {
    // Read under the old parent, because the reference point changes with the new one.
    const glm::vec2 anchored = anchoredPosition();
    transform().SetParent(parent, false);
    SetAnchoredPosition(anchored);
    return;
  }
  const glm::vec2 size = rect().size();
  transform().SetParent(parent, true);
  // The pivot stays where it was on the screen; growing about it keeps the rectangle in place.
  const glm::vec2 pivotSpot = anchoredPosition();
  SetSize(size);
  SetAnchoredPosition(pivotSpot);
}

void RectTransform::GetLocalCorners(glm::vec3 corners[4]) const {
  const UiRect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const {
  GetLocalCorners(corners);
  const glm::mat4& world = transform().localToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(world * glm::vec4(corners[i], 1));
}

UiRect RectTransform::ScreenRect() const {
  glm::vec3 corners[4];
  GetWorldCorners(corners);
  glm::vec2 lo(corners[0]), hi(corners[0]);
  // Taking the extremes of all four corners gives a rotated widget its enclosing upright box.
  for (const glm::vec3& corner : corners) {
    lo = glm::min(lo, glm::vec2(corner));
    hi = glm::max(hi, glm::vec2(corner));
  }
  return UiRect::MinMax(lo, hi);
}

glm::vec2 RectTransform::ScreenToLocal(const glm::vec2& screenPoint) const {
  // A screen point has no depth, so it borrows the world z of the widget's pivot.
  return glm::vec2(transform().InverseTransformPoint(glm::vec3(screenPoint, transform().position().z)));
}

}  // namespace platform
