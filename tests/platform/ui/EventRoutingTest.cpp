/*
 * Sends taps, presses, moves and releases through a test scene and checks which object hears which
 * events, in which order. Buttons append their name to `clicks`, while recorders append event
 * labels to `log`, so one vector comparison covers both the receiver and the order. Objects are
 * placed by centre and size, and the tapped points are chosen to lie in one rectangle or in
 * several overlapping ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

class EventRoutingTest : public ::testing::Test {
 protected:
  // A clickable image that counts its clicks.
  Button& ClickTarget(const std::string& name, const glm::vec2& centre, const glm::vec2& size,
                      Transform* parent = nullptr) {
    GameObject& object = scene.Widget(name, centre, size, parent);
    object.AddComponent<Image>();
    Button& button = object.AddComponent<Button>();
    // The name is captured by value because the parameter is a reference, often to a temporary
    // that is gone before the first click.
    button.onClick.AddListener([this, name] { clicks.push_back(name); });
    return button;
  }

  // A trigger that writes every event it hears into `log`.
  EventTrigger& Recorder(GameObject& object) {
    auto& trigger = object.AddComponent<EventTrigger>();
    const std::pair<EventTriggerType, const char*> kinds[] = {
        {EventTriggerType::PointerDown, "down"},   {EventTriggerType::PointerUp, "up"},
        {EventTriggerType::PointerClick, "click"}, {EventTriggerType::BeginDrag, "begin"},
        {EventTriggerType::Drag, "drag"},          {EventTriggerType::EndDrag, "end"},
        {EventTriggerType::PointerEnter, "enter"}, {EventTriggerType::PointerExit, "exit"}};
    for (const auto& [type, label] : kinds) {
      // The lambda keeps its own string; a structured binding such as `label` can't be captured
      // before C++20.
      std::string text = label;
      trigger.AddListener(type, [this, text](PointerEventData&) { log.push_back(text); });
    }
    return trigger;
  }

  uitest::UiTestScene scene;
  std::vector<std::string> clicks;
  std::vector<std::string> log;
};

TEST_F(EventRoutingTest, TheTopmostTargetTakesTheClick) {
  ClickTarget("below", {500, 500}, {300, 300});
  ClickTarget("above", {550, 550}, {300, 300});  // a later sibling draws over the earlier one
  // The targets span 350 to 650 and 400 to 700 on both axes: 560 lies in both, 380 only in the
  // lower one.
  scene.Tap({560, 560});
  scene.Tap({380, 380});
  EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));

  // A canvas with a higher sorting order is above, whatever the siblings in the other canvas.
  GameObject& overlay = CreateGameObject("Overlay");
  overlay.AddComponent<Canvas>().sortingOrder = 5;
  // The popup spans 500 to 600, so the tap at 550 lies inside all three targets and only the order
  // between them decides.
  ClickTarget("popup", {550, 550}, {100, 100}, &overlay.transform());
  clicks.clear();
  scene.Tap({550, 550});
  EXPECT_EQ(clicks, std::vector<std::string>{"popup"});
}

TEST_F(EventRoutingTest, AChildTargetHandsTheClickToTheButtonAboveIt) {
  Button& button = ClickTarget("button", {500, 500}, {400, 200});
  // The label has an image to be hit but no click handler, so the click has to travel up to its
  // parent.
  scene.Widget("label", {0, 0}, {200, 50}, &button.transform()).AddComponent<Image>();
  // The button's lower left corner is (300, 400). The label is centred there and spans 200 to 400
  // by 375 to 425, which contains (300, 410).
  scene.Tap({500 - 200 + 0, 500 - 100 + 10});  // inside the label, which is anchored at the button's corner
  EXPECT_EQ(clicks, std::vector<std::string>{"button"});
}

TEST_F(EventRoutingTest, PointerUpComesBeforeEndDragAndTheDragFollowsThePointerOutside) {
  GameObject& handle = scene.Widget("handle", {300, 300}, {100, 100});
  handle.AddComponent<Image>();
  Recorder(handle);
  scene.Press({300, 300});
  // The move that crosses the threshold produces both the begin and the first drag event.
  scene.Move({330, 300});   // past the drag threshold
  scene.Move({900, 1500});  // far outside the rectangle
  scene.Move({950, 1600});
  scene.Release({950, 1600});
  // Three moves give three drags. Leaving the rectangle adds a single exit, ahead of that move's
  // drag, and the release brings no click.
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "begin", "drag", "exit", "drag", "drag", "up", "end"}));
}

TEST_F(EventRoutingTest, ReleasingOutsideTheButtonIsNoClickAndASmallWobbleIsNoDrag) {
  GameObject& target = scene.Widget("target", {300, 300}, {200, 200});
  target.AddComponent<Image>();
  Recorder(target);
  scene.Press({300, 300});
  // A move of (4, 3) is 5 pixels long and stays under the drag threshold, so the release still
  // counts as a click.
  scene.Move({304, 303});
  scene.Release({304, 303});
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click"}));

  Button& button = ClickTarget("button", {700, 700}, {100, 100});
  scene.Press({700, 700});
  // Press and release must land on the same target for a click; here the release is well outside
  // the 100 pixel button.
  scene.Release({900, 900});
  EXPECT_TRUE(clicks.empty());
  button.interactable = false;
  scene.Tap({700, 700});
  EXPECT_TRUE(clicks.empty());
}

// Both targets have the same rectangle, so whichever one takes the click shows whether the cover
// was hit, let the pointer through or swallowed it.
TEST_F(EventRoutingTest, CanvasGroupsInactiveObjectsAndNonTargetsLetThePointerThrough) {
  ClickTarget("below", {500, 500}, {400, 400});
  GameObject& cover = scene.Widget("cover", {500, 500}, {400, 400});
  Image& coverImage = cover.AddComponent<Image>();
  CanvasGroup& group = cover.AddComponent<CanvasGroup>();
  Button& coverButton = cover.AddComponent<Button>();
  coverButton.onClick.AddListener([this] { clicks.push_back("cover"); });

  struct Case {
    const char* what;
    std::function<void()> arrange;
    // Null means that nobody is clicked: the cover still stops the pointer but doesn't react
    // itself.
    const char* expected;
  };
  const Case cases[] = {
      {"cover on top", [] {}, "cover"},
      {"group does not block raycasts", [&] { group.blocksRaycasts = false; }, "below"},
      {"group not interactable still blocks", [&] { group.interactable = false; }, nullptr},
      {"image is no raycast target", [&] { coverImage.raycastTarget = false; }, "below"},
      {"cover inactive", [&] { cover.SetActive(false); }, "below"},
      {"graphic disabled", [&] { coverImage.SetEnabled(false); }, "below"},
  };
  for (const Case& c : cases) {
    // Each row changes one setting, so all are restored first. Otherwise the second row's
    // blocksRaycasts = false would carry over and the third row would click "below".
    group.blocksRaycasts = group.interactable = coverImage.raycastTarget = true;
    coverImage.SetEnabled(true);
    cover.SetActive(true);
    c.arrange();
    clicks.clear();
    scene.Tap({500, 500});
    EXPECT_EQ(clicks, c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{}) << c.what;
  }
}

TEST_F(EventRoutingTest, ThePointerGoesToTheWorldWhenNoWidgetIsUnderIt) {
  ClickTarget("button", {200, 200}, {100, 100});
  GameObject& thing = CreateGameObject("thing in the world");
  Recorder(thing);
  std::vector<glm::vec2> asked;
  // Offers `thing` for whatever point it is asked about, so an empty log after the first tap shows
  // that a widget takes precedence over the world.
  scene.events->worldRaycaster = [&](const glm::vec2& point) {
    asked.push_back(point);
    return &thing;
  };
  scene.Tap({200, 200});
  EXPECT_EQ(clicks, std::vector<std::string>{"button"});
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(scene.events->IsPointerOverGameObject());

  scene.Tap({800, 800});
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click"}));
  // False although `thing` has just received its events: only widgets count as being under the
  // pointer here.
  EXPECT_FALSE(scene.events->IsPointerOverGameObject());
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), glm::vec2(800, 800));
}

TEST_F(EventRoutingTest, ADestroyedPressTargetGetsNothingMore) {
  GameObject& target = scene.Widget("target", {300, 300}, {200, 200});
  target.AddComponent<Image>();
  // The recorder's own listener for this event was added first, so "down" is logged before the
  // object is destroyed. After that neither the move nor the release may add an exit, an up or a
  // click.
  Recorder(target).AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { Destroy(&target); });
  scene.Press({300, 300});
  scene.Move({400, 400});
  scene.Release({400, 400});
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "down"}));
}

TEST_F(EventRoutingTest, WidgetsFollowTheScreenSize) {
  Screen::width = 540;
  Screen::height = 960;
  ClickTarget("corner", {100, 100}, {100, 100});
  // At scale 0.5 the widget's centre at (100, 100) is drawn at pixel (50, 50), and the widget
  // spans pixels 25 to 75.
  scene.Tap({50, 50});  // half the reference position on a half-size screen
  EXPECT_EQ(clicks, std::vector<std::string>{"corner"});
  EXPECT_FLOAT_EQ(scene.canvas->scaleFactor(), 0.5f);
}

}  // namespace
