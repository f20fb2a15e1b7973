/*
 * Lays out children in horizontal, vertical and grid groups and compares their rectangles with
 * positions worked out by hand. A test sets the group's fields, triggers a rebuild and reads the
 * children back in the container's space, measured from its lower left corner with y upwards, so
 * things near the top have large y values. The last two tests use no group and check how anchors
 * hold when a parent is resized or replaced.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

class LayoutGroupTest : public ::testing::Test {
 protected:
  // A 600 x 400 container whose lower left corner is at (100, 100).
  GameObject& Container() {
    GameObject& object = scene.Widget("container", {400, 300}, {600, 400});
    return object;
  }
  RectTransform& Child(GameObject& parent, const glm::vec2& size) {
    GameObject& child = scene.Widget("child", {0, 0}, size, &parent.transform());
    return RectTransform::Of(child);
  }
  // The child's rectangle in the container's space, lower left origin.
  static UiRect InParent(RectTransform& child) {
    const UiRect local = child.rect();
    const glm::vec3 at = child.transform().localPosition();
    const UiRect parent = child.parentRect()->rect();
    return {at.x + local.x - parent.x, at.y + local.y - parent.y, local.width, local.height};
  }
  uitest::UiTestScene scene;
};

TEST_F(LayoutGroupTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
  GameObject& container = Container();
  auto& group = container.AddComponent<HorizontalLayoutGroup>();
  // Left, right, top and bottom, as the expected rectangles below show.
  group.padding = {10, 20, 30, 40};
  group.spacing = 5;
  RectTransform& a = Child(container, {100, 50});
  RectTransform& b = Child(container, {200, 80});
  RectTransform& skipped = Child(container, {999, 999});
  // An ignored child and an inactive one take neither room nor spacing, so the row is 100 + 5 +
  // 200 = 305 wide.
  skipped.gameObject().AddComponent<LayoutElement>().ignoreLayout = true;
  RectTransform& hidden = Child(container, {50, 50});
  hidden.gameObject().SetActive(false);
  // No frame runs in this test, so each change of settings needs its own rebuild before the
  // rectangles are read.
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(container));
  // The top padding comes off the height: 400 - 30 - 50 = 320. The second child starts at 10 + 100
  // + 5 = 115.
  EXPECT_EQ(InParent(a), (UiRect{10, 400 - 30 - 50, 100, 50}));
  EXPECT_EQ(InParent(b), (UiRect{115, 400 - 30 - 80, 200, 80}));

  group.childAlignment = TextAnchor::MiddleCenter;
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(container));
  // Padding leaves 570 of the width and the row uses 305, so half of the spare 265 goes in front:
  // 10 + 132.5 = 142.5.
  const float start = 10 + (600 - 30 - 305) / 2.0f;
  EXPECT_EQ(InParent(a), (UiRect{start, 40 + (400 - 70 - 50) / 2.0f, 100, 50}));

  group.childAlignment = TextAnchor::LowerRight;
  group.reverseArrangement = true;
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(container));
  // Reversed, the second child comes first at 275, and the first follows at 275 + 200 + 5 = 480,
  // which ends at the right padding.
  EXPECT_EQ(InParent(a), (UiRect{600 - 20 - 100, 40, 100, 50}));
  EXPECT_EQ(InParent(b), (UiRect{600 - 20 - 305, 40, 200, 80}));
}

TEST_F(LayoutGroupTest, ControlledChildrenShareTheSpareRoomByFlexibility) {
  GameObject& container = Container();
  auto& group = container.AddComponent<VerticalLayoutGroup>();
  group.childControlWidth = group.childControlHeight = true;
  group.childForceExpandWidth = true;
  RectTransform& fixed = Child(container, {10, 10});
  auto& fixedElement = fixed.gameObject().AddComponent<LayoutElement>();
  fixedElement.preferredHeight = 100;
  RectTransform& stretchy = Child(container, {10, 10});
  auto& stretchyElement = stretchy.gameObject().AddComponent<LayoutElement>();
  stretchyElement.preferredHeight = 50;
  stretchyElement.flexibleHeight = 1;
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(container));
  // The preferred heights use 150 of 400. The spare 250 goes to the one flexible child, making it
  // 50 + 250 = 300, while the fixed one keeps its 100 at the top.
  EXPECT_EQ(InParent(fixed), (UiRect{0, 300, 600, 100}));
  EXPECT_EQ(InParent(stretchy), (UiRect{0, 0, 600, 300}));

  // Too little room: preferred sizes shrink towards the minimums.
  fixedElement.minHeight = 100;
  fixedElement.preferredHeight = 300;
  stretchyElement.minHeight = 100;
  stretchyElement.preferredHeight = 300;
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(container));
  // Preferred heights total 600 and minimums 200, in a room of 400. That is half way between the
  // two sums, so each child lands half way between its own 100 and 300.
  EXPECT_FLOAT_EQ(fixed.size().y, 200);
  EXPECT_FLOAT_EQ(stretchy.size().y, 200);

  // Axis 1 is the vertical one. The result is what the children ask for, 100 + 100 and 300 + 300,
  // not the 400 they were given.
  const LayoutSize wanted = group.CalculateSize(1);
  EXPECT_FLOAT_EQ(wanted.min, 200);
  EXPECT_FLOAT_EQ(wanted.preferred, 600);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheChosenCornerAndFitterSizesToContent) {
  GameObject& container = Container();
  auto& grid = container.AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 50};
  grid.spacing = {10, 20};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&Child(container, {1, 1}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(container));
  // 600 wide fits five columns of 110.
  EXPECT_EQ(InParent(*cells[0]), (UiRect{0, 350, 100, 50}));
  // Five columns need 5 * 100 + 4 * 10 = 540, and a sixth would need 650. The sixth cell therefore
  // starts a new row, 50 + 20 lower.
  EXPECT_EQ(InParent(*cells[4]), (UiRect{440, 350, 100, 50}));
  EXPECT_EQ(InParent(*cells[5]), (UiRect{0, 280, 100, 50}));

  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  grid.startCorner = GridLayoutGroup::Corner::LowerRight;
  grid.childAlignment = TextAnchor::LowerLeft;
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(container));
  // Alignment places the whole 210 wide block at the container's lower left, while the start
  // corner decides the order within it. So the first cell is in the right column at 110, the
  // second to its left, and the third one row up at 70.
  EXPECT_EQ(InParent(*cells[0]), (UiRect{110, 0, 100, 50}));
  EXPECT_EQ(InParent(*cells[1]), (UiRect{0, 0, 100, 50}));
  EXPECT_EQ(InParent(*cells[2]), (UiRect{110, 70, 100, 50}));

  auto& fitter = container.AddComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(container));
  // Seven cells in two columns make four rows with three gaps, 260 high instead of the container's
  // 400.
  EXPECT_FLOAT_EQ(RectTransform::Of(container).size().y, 4 * 50 + 3 * 20);
}

TEST_F(LayoutGroupTest, TheUiLaysOutEveryFrameAndTextOffersItsPreferredSize) {
  GameObject& container = Container();
  auto& row = container.AddComponent<HorizontalLayoutGroup>();
  row.childControlWidth = true;
  GameObject& label = scene.Widget("label", {0, 0}, {10, 60}, &container.transform());
  Text& text = label.AddComponent<Text>();
  text.text = "Shop";
  RectTransform& after = Child(container, {40, 40});
  // An ordinary frame does the layout here, without a forced rebuild.
  scene.engine.Tick(0.02f);
  EXPECT_NEAR(RectTransform::Of(label).size().x, text.preferredWidth(), 1e-3);
  // The label's own width of 10 is replaced by the text's preferred width, and the next child
  // begins exactly where the label ends.
  EXPECT_NEAR(InParent(after).x, text.preferredWidth(), 1e-3);
}

TEST_F(LayoutGroupTest, ChildrenKeepTheirAnchoredPositionsWhenTheParentResizes) {
  GameObject& container = Container();
  RectTransform& parent = RectTransform::Of(container);
  RectTransform& corner = Child(container, {50, 50});
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetAnchoredPosition({-25, -25});
  RectTransform& filler = Child(container, {0, 0});
  filler.StretchToParent();
  // Sits inside the stretched filler, so the new size has to pass through two levels to reach it.
  RectTransform& inner = Child(filler.gameObject(), {10, 10});
  inner.SetAnchors({1, 0}, {1, 0});
  inner.SetAnchoredPosition({-5, 5});
  parent.SetSizeDelta({800, 200});
  EXPECT_EQ(corner.anchoredPosition(), glm::vec2(-25, -25));
  // The centre stays 25 in from the upper right corner: 800 - 25 - 25 = 750 and 200 - 25 - 25 =
  // 150.
  EXPECT_EQ(InParent(corner), (UiRect{750, 150, 50, 50}));
  EXPECT_EQ(filler.size(), glm::vec2(800, 200));
  EXPECT_EQ(InParent(inner), (UiRect{790, 0, 10, 10}));
  // On the screen: the container's centre stays at (400, 300).
  EXPECT_EQ(corner.ScreenRect(), (UiRect{750, 200 + 150, 50, 50}));
}

TEST_F(LayoutGroupTest, ReparentingKeepsAStretchedWidgetsPlaceAndSize) {
  GameObject& slot = Container();
  RectTransform& handle = Child(slot, {0, 0});
  handle.StretchToParent();
  GameObject& screen = scene.Widget("screen", {540, 960}, {1080, 1920});
  const UiRect before = handle.ScreenRect();
  // By default the widget stays where it is on the screen, although its stretched anchors now
  // refer to a much larger parent.
  handle.SetParent(&screen.transform());
  EXPECT_EQ(handle.ScreenRect(), before);
  handle.SetParent(&slot.transform());
  EXPECT_EQ(handle.ScreenRect(), before);
  // Back in the slot the widget has exactly the slot's size again, so nothing may be left over
  // from the stay under the other parent.
  EXPECT_EQ(handle.sizeDelta(), glm::vec2(0));
  // Not staying in place: the anchored position and size delta are kept instead.
  handle.SetAnchoredPosition({5, 6});
  handle.SetParent(&screen.transform(), false);
  EXPECT_EQ(handle.anchoredPosition(), glm::vec2(5, 6));
  // A size delta of 0 with stretched anchors means the parent's full size.
  EXPECT_EQ(handle.size(), glm::vec2(1080, 1920));
  handle.SetParent(&slot.transform());
  // Transform::SetParent alone lets the stretched anchors take the new parent's size.
  handle.transform().SetParent(&screen.transform());
  // Sets the widget to the parent's size whatever the earlier moves left in its size delta.
  handle.StretchToParent();
  EXPECT_EQ(handle.size(), glm::vec2(1080, 1920));
}

}  // namespace
