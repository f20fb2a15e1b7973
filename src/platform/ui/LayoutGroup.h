#pragma once
// Layout: groups that place their children in a row, a column or a grid, the sizes children
// offer them (LayoutElement, texts, images) and a fitter that sizes a rectangle to its content.
// The UI module rebuilds every layout before the pointer is routed and before drawing;
// LayoutRebuilder does it at once for code that reads positions right after a change.
#include "platform/Component.h"
#include "platform/ui/TextLayout.h"

namespace platform {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Sizes a child offers to the group above it; negative values are "not set".
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

// What a rectangle asks of the group above it along one axis (0 horizontal, 1 vertical).
struct LayoutSize {
  float min = 0, preferred = 0, flexible = 0;
};
LayoutSize GetLayoutSize(RectTransform& rect, int axis);

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children; the UI module and LayoutRebuilder call it.
  virtual void SetLayout() = 0;
  // The size this group wants along an axis, from its children.
  virtual LayoutSize CalculateSize(int axis) = 0;

 protected:
  // Active children with a rectangle that take part in layout, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;
  // Puts a child at `position` (from the parent rectangle's top left, y down) with `size`.
  void PlaceChild(RectTransform& child, const glm::vec2& position, const glm::vec2& size) const;
  // 0, 0.5 or 1: how far along the spare room the child alignment puts the children (y down).
  float AlignmentFraction(int axis) const;
  // Where a block of `used` length starts in `available` space, by the child alignment.
  float AlignedStart(int axis, float available, float used) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;      // the group sets the children's widths
  bool childControlHeight = false;     // and heights
  bool childForceExpandWidth = false;  // spare room goes to the children
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  void SetLayout() override;
  LayoutSize CalculateSize(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

 private:
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  float ChildSize(RectTransform& child, int axis) const;
  int mainAxis_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
  LayoutSize CalculateSize(int axis) override;

 private:
  glm::ivec2 CellCounts(int childCount) const;  // columns, rows
};

// Sizes its own rectangle to its content's minimum or preferred size.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout();
};

class LayoutRebuilder {
 public:
  // Lays out the rectangle and everything below it now, parents before children.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace platform
