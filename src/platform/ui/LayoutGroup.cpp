/*
 * Sizes and places child rectangles in rows, columns and grids, and fits a rectangle to its
 * content. Sizes are gathered from below: GetLayoutSize asks a rectangle's content, and a nested
 * group answers from its own children through CalculateSize. Placement runs from above:
 * ForceRebuildLayoutImmediate fits a rectangle, lets its group place the children, then descends
 * into them. Results go straight into the RectTransforms, so a child whose size is not controlled
 * is measured by the size it has at that moment.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// A disabled element counts as absent, so neither its sizes nor its ignoreLayout apply.
LayoutElement* ElementOf(const GameObject& object) {
  LayoutElement* element = PartsOf(object).element.Get();
  return element && element->enabled() ? element : nullptr;
}

// The size a rectangle's own content asks for, before a LayoutElement overrides it.
LayoutSize ContentSize(RectTransform& rect, int axis) {
  // The first enabled source wins: a layout group, then text, then an image with a sprite. Text
  // and images ask only for a preferred size, with a minimum of 0.
  const UiParts& parts = rect.parts();
  if (LayoutGroup* group = parts.layout.Get(); group && group->enabled()) return group->CalculateSize(axis);
  if (Text* text = parts.text.Get(); text && text->enabled())
    return {0, axis == 0 ? text->preferredWidth() : text->preferredHeight(), 0};
  if (Image* image = parts.image.Get(); image && image->enabled() && image->sprite)
    return {0, image->sprite->size()[axis] / std::max(image->pixelsPerUnitMultiplier, 1e-4f), 0};
  return {};
}

float Padding(const RectOffset& padding, int axis) {
  return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

// The vertical start is the top, because PlaceChild measures y downwards.
float PaddingStart(const RectOffset& padding, int axis) { return axis == 0 ? padding.left : padding.top; }

}  // namespace

LayoutSize GetLayoutSize(RectTransform& rect, int axis) {
  LayoutSize size = ContentSize(rect, axis);
  if (const LayoutElement* element = ElementOf(rect.gameObject())) {
    const float min = axis == 0 ? element->minWidth : element->minHeight;
    const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
    const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
    // A negative value leaves the content's own size in place; 0 is a real override.
    if (min >= 0) size.min = min;
    if (preferred >= 0) size.preferred = preferred;
    if (flexible >= 0) size.flexible = flexible;
  }
  // Keeps preferred at or above min, which the squeeze in SetLayout and the fitter rely on: min 50
  // with preferred 30 becomes 50.
  size.preferred = std::max(size.preferred, size.min);
  return size;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    if (!object.activeInHierarchy()) continue;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) continue;
    if (const LayoutElement* element = ElementOf(object); element && element->ignoreLayout) continue;
    children.push_back(rect);
  }
  return children;
}

// Takes the child's top left corner, measured right and down from the parent's top left. Both
// anchors sit on that one point, so the size delta is the size itself. Position (10, 20), size
// (100, 40) and a centred pivot give an anchored position of (60, -40).
void LayoutGroup::PlaceChild(RectTransform& child, const glm::vec2& position, const glm::vec2& size) const {
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  const glm::vec2 pivot = child.pivot();
  child.SetAnchoredPosition({position.x + pivot.x * size.x, -(position.y + (1 - pivot.y) * size.y)});
}

float LayoutGroup::AlignmentFraction(int axis) const {
  const int index = static_cast<int>(childAlignment);
  const int step = axis == 0 ? index % 3 : index / 3;  // left, centre, right or upper, middle, lower
  return static_cast<float>(step) * 0.5f;
}

// Negative when the content is larger than the space: 140 centred in 100 starts at -20 and
// overflows equally on both sides.
float LayoutGroup::AlignedStart(int axis, float available, float used) const {
  return (available - used) * AlignmentFraction(axis);
}

float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child, int axis) const {
  return Controls(axis) ? GetLayoutSize(child, axis).preferred : child.size()[axis];
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  std::vector<RectTransform*> children = LayoutChildren();
  // Also protects the gap count below, where count - 1 would wrap around for an unsigned zero.
  if (children.empty()) return;
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  const glm::vec2 area = RectTransform::Of(gameObject()).size();
  const int main = mainAxis_, cross = 1 - mainAxis_;
  const size_t count = children.size();
  const float gaps = spacing * static_cast<float>(count - 1);

  // Along the main axis: preferred sizes, squeezed towards the minimum or grown by flexibility.
  const float available = area[main] - Padding(padding, main);
  std::vector<float> sizes(count), slots(count);
  float minimum = 0, preferred = 0, flexible = 0;
  for (size_t i = 0; i < count; ++i) {
    const LayoutSize wanted = GetLayoutSize(*children[i], main);
    sizes[i] = ChildSize(*children[i], main);
    minimum += Controls(main) ? wanted.min : sizes[i];
    preferred += sizes[i];
    // Expanding gives each child a weight of at least 1, so children without flexibility still
    // share the spare room.
    flexible += std::max(wanted.flexible, Expands(main) ? 1.0f : 0.0f);
  }
  const float spare = available - gaps - preferred;
  for (size_t i = 0; i < count; ++i) {
    const LayoutSize wanted = GetLayoutSize(*children[i], main);
    const float flex = std::max(wanted.flexible, Expands(main) ? 1.0f : 0.0f);
    // Squeezes all children by one common fraction. Two children with min 50 and preferred 100, in
    // 160 with a gap of 10, get t = (160 - 10 - 100) / 100 = 0.5 and become 75 each. The preferred
    // > minimum test avoids dividing by zero; once t reaches 0 they stay at their minimum and
    // overflow.
    if (Controls(main) && spare < 0 && preferred > minimum) {
      const float t = std::clamp((available - gaps - minimum) / (preferred - minimum), 0.0f, 1.0f);
      sizes[i] = std::lerp(wanted.min, sizes[i], t);
    }
    slots[i] = sizes[i];
    if (spare > 0 && flexible > 0 && flex > 0) {
      // Two children of 100 with weights 1 and 2, in 300 with a gap of 10, have 90 to spare: the
      // slots become 130 and 160. A child whose size is not controlled keeps it and is only
      // aligned inside the larger slot.
      const float share = spare * flex / flexible;
      slots[i] += share;
      if (Controls(main)) sizes[i] += share;
    }
  }
  float used = gaps;
  for (float slot : slots) used += slot;
  float cursor = PaddingStart(padding, main) + AlignedStart(main, available, used);

  const float crossAvailable = area[cross] - Padding(padding, cross);
  for (size_t i = 0; i < count; ++i) {
    RectTransform& child = *children[i];
    float crossSize = child.size()[cross];
    if (Controls(cross)) {
      const LayoutSize wanted = GetLayoutSize(child, cross);
      // The upper bound is raised to the minimum because std::clamp needs its bounds in order,
      // which a narrow group would otherwise break.
      crossSize = Expands(cross) ? std::max(wanted.min, crossAvailable)
                                 : std::clamp(wanted.preferred, wanted.min, std::max(wanted.min, crossAvailable));
    }
    glm::vec2 position(0.0f), size(0.0f);
    position[main] = cursor + AlignedStart(main, slots[i], sizes[i]);  // within its slot
    size[main] = sizes[i];
    position[cross] = PaddingStart(padding, cross) + AlignedStart(cross, crossAvailable, crossSize);
    size[cross] = crossSize;
    PlaceChild(child, position, size);
    cursor += slots[i] + spacing;
  }
}

// Adds the children up along the main axis and takes the largest across it. A child that is not
// controlled cannot shrink, so its current size serves as both minimum and preferred.
LayoutSize HorizontalOrVerticalLayoutGroup::CalculateSize(int axis) {
  const std::vector<RectTransform*> children = LayoutChildren();
  LayoutSize total;
  for (RectTransform* child : children) {
    const LayoutSize wanted = GetLayoutSize(*child, axis);
    const float preferred = ChildSize(*child, axis);
    const float min = Controls(axis) ? wanted.min : preferred;
    if (axis == mainAxis_) {
      total.min += min;
      total.preferred += preferred;
      total.flexible += wanted.flexible;
    } else {
      total.min = std::max(total.min, min);
      total.preferred = std::max(total.preferred, preferred);
      total.flexible = std::max(total.flexible, wanted.flexible);
    }
  }
  // An empty group has no gaps, and its unsigned size - 1 would wrap around.
  if (axis == mainAxis_ && !children.empty()) {
    total.min += spacing * static_cast<float>(children.size() - 1);
    total.preferred += spacing * static_cast<float>(children.size() - 1);
  }
  total.min += Padding(padding, axis);
  total.preferred += Padding(padding, axis);
  return total;
}

glm::ivec2 GridLayoutGroup::CellCounts(int childCount) const {
  if (childCount <= 0) return {0, 0};
  // Rounds up, so a partly filled last line still counts: 7 children over 3 columns make 3 rows.
  const auto ceilDivide = [](int a, int b) { return (a + b - 1) / b; };
  const glm::vec2 area = RectTransform::Of(gameObject()).size();
  const auto fitting = [&](int axis) {
    // n cells need only n - 1 gaps, so one spacing is added to the room before dividing. Cells of
    // 100 with gaps of 10 in 320 give 330 / 110 = 3; the small extra keeps rounding from losing
    // the last cell.
    const float room = area[axis] - Padding(padding, axis) + spacing[axis] + 1e-3f;
    return std::max(1, static_cast<int>(std::floor(room / std::max(cellSize[axis] + spacing[axis], 1e-3f))));
  };
  int columns = 0, rows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    rows = ceilDivide(childCount, columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = ceilDivide(childCount, rows);
  } else if (startAxis == Axis::Horizontal) {
    // Capped at the child count, so the block that gets aligned has no empty columns.
    columns = std::min(fitting(0), childCount);
    rows = ceilDivide(childCount, columns);
  } else {
    rows = std::min(fitting(1), childCount);
    columns = ceilDivide(childCount, rows);
  }
  return {columns, rows};
}

void GridLayoutGroup::SetLayout() {
  const std::vector<RectTransform*> children = LayoutChildren();
  const int count = static_cast<int>(children.size());
  const glm::ivec2 cells = CellCounts(count);
  if (count == 0) return;
  const glm::vec2 area = RectTransform::Of(gameObject()).size();
  const glm::vec2 block = glm::vec2(cells) * cellSize + glm::vec2(cells - 1) * spacing;
  const glm::vec2 start(padding.left + AlignedStart(0, area.x - Padding(padding, 0), block.x),
                        padding.top + AlignedStart(1, area.y - Padding(padding, 1), block.y));
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < count; ++i) {
    // Walks along the start axis first: with 3 columns filled horizontally, child 3 lands in
    // column 0, row 1.
    int column = startAxis == Axis::Horizontal ? i % cells.x : i / cells.y;
    int row = startAxis == Axis::Horizontal ? i / cells.x : i % cells.y;
    // Mirrors the cell rather than the child order, so an incomplete row gathers at the right:
    // child 3 above moves to column 2.
    if (fromRight) column = cells.x - 1 - column;
    if (fromBottom) row = cells.y - 1 - row;
    PlaceChild(*children[static_cast<size_t>(i)], start + glm::vec2(column, row) * (cellSize + spacing), cellSize);
  }
}

LayoutSize GridLayoutGroup::CalculateSize(int axis) {
  const int count = static_cast<int>(LayoutChildren().size());
  glm::ivec2 cells = CellCounts(count);
  // Asks for a width that does not depend on the current one: 7 children ask for 3 columns. The
  // height still uses the rows from CellCounts, which can depend on the rectangle's present width.
  if (axis == 0 && constraint == Constraint::Flexible && count > 0)
    cells.x = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));  // squarish when free
  const int along = axis == 0 ? cells.x : cells.y;
  const float preferred = Padding(padding, axis) + along * cellSize[axis] + std::max(0, along - 1) * spacing[axis];
  const float min = Padding(padding, axis) + (count > 0 ? cellSize[axis] : 0);
  return {min, std::max(min, preferred), 0};
}

void ContentSizeFitter::SetLayout() {
  RectTransform& rect = RectTransform::Of(gameObject());
  const FitMode modes[2] = {horizontalFit, verticalFit};
  // Width is set before height, since a flexible grid filled horizontally counts its rows from the
  // width.
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == FitMode::Unconstrained) continue;
    // The content's own size: a LayoutElement on this object would only echo back what it is given.
    const LayoutSize wanted = ContentSize(rect, axis);
    const float size = modes[axis] == FitMode::MinSize ? wanted.min : std::max(wanted.min, wanted.preferred);
    rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
  }
}

// Works from parent to child, because a group needs its own final size to place children, and each
// child is laid out with the size its parent has just given it. An inactive object stops the
// descent; a disabled fitter or group is passed over, but the children are still visited.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  GameObject& object = rect.gameObject();
  if (!object.activeInHierarchy()) return;
  const UiParts& parts = rect.parts();
  if (ContentSizeFitter* fitter = parts.fitter.Get(); fitter && fitter->enabled()) fitter->SetLayout();
  if (LayoutGroup* group = parts.layout.Get(); group && group->enabled()) group->SetLayout();
  // Walks a copy of the child list, so changes to the hierarchy's list during the recursion do not
  // disturb the loop.
  const std::vector<Transform*> children = rect.transform().children();
  for (Transform* child : children)
    if (auto* childRect = child->gameObject().GetComponent<RectTransform>()) ForceRebuildLayoutImmediate(*childRect);
}

}  // namespace platform
