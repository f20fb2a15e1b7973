/*
 * Drives sliders, scrollbars, input fields, the event system and joysticks with simulated pointer
 * and keyboard input, and checks their values, their layout and the notices their listeners get.
 * The fixture owns a fresh scene for each test and assembles widgets by hand from plain objects,
 * so the links to handle, fill or label are visible here. Pointer helpers tick the engine
 * themselves, whereas fed keys and characters take effect only at the next explicit tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

class WidgetTest : public ::testing::Test {
 protected:
  GameObject& Area(const std::string& name, const glm::vec2& centre, const glm::vec2& size,
                   Transform* parent = nullptr) {
    // Adds an Image to the bare widget, which gives the pointer a graphic to land on.
    GameObject& object = scene.Widget(name, centre, size, parent);
    object.AddComponent<Image>();
    return object;
  }
  // A track 400 wide from x = 300 to 700 at y = 500 with fill and handle.
  Slider& MakeSlider() {
    GameObject& root = Area("slider", {500, 500}, {400, 40});
    Slider& slider = root.AddComponent<Slider>();
    GameObject& fill = scene.Widget("fill", {0, 0}, {0, 0}, &root.transform());
    RectTransform::Of(fill).StretchToParent();
    GameObject& handle = scene.Widget("handle", {0, 0}, {40, 40}, &root.transform());
    // The handle is anchored at the track's left end, half way up. With its pivot in the middle
    // and no offset, its centre sits exactly on the anchor, so moving the anchor along the track
    // moves the handle with the value.
    RectTransform::Of(handle).Place({0, 0.5f}, {0, 0}, {40, 40});
    RectTransform::Of(handle).SetPivot({0.5f, 0.5f});
    RectTransform::Of(handle).SetAnchoredPosition({0, 0});
    slider.fillRect = RectTransform::Of(fill);
    slider.handleRect = RectTransform::Of(handle);
    return slider;
  }
  uitest::UiTestScene scene;
};

TEST_F(WidgetTest, SliderFollowsThePointerAndShowsItsValue) {
  Slider& slider = MakeSlider();
  slider.minValue = 0;
  slider.maxValue = 10;
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float value) { heard.push_back(value); });
  scene.Press({400, 500});
  // The press is 100 along a track of 400, a quarter of the range 0 to 10. The later move to 650
  // gives 350 / 400 * 10 = 8.75, and its different y has no effect.
  EXPECT_FLOAT_EQ(slider.value(), 2.5f);
  scene.Move({650, 520});
  EXPECT_FLOAT_EQ(slider.value(), 8.75f);
  scene.Move({900, 520});  // past the end: clamped
  scene.Release({900, 520});
  EXPECT_FLOAT_EQ(slider.value(), 10);
  // The release repeats the clamped value of 10 and causes no fourth notice, so listeners hear
  // changes and not pointer events.
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 8.75f, 10}));
  EXPECT_EQ(slider.fillRect->anchorMax(), glm::vec2(1, 1));
  EXPECT_EQ(slider.handleRect->ScreenRect().center(), glm::vec2(700, 500));

  slider.wholeNumbers = true;
  slider.direction = SlideDirection::RightToLeft;
  // 3.4 is rounded to 3, and the listeners are not told. The fill now grows from the right, so its
  // left edge stands at 1 - 3 / 10 = 0.7.
  slider.SetValueWithoutNotify(3.4f);
  EXPECT_FLOAT_EQ(slider.value(), 3);
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMin().x, 0.7f);
  scene.Tap({400, 500});  // a quarter from the left is three quarters from the right
  // Counted from the right, 300 / 400 of the range is 7.5, which rounds up to 8.
  EXPECT_FLOAT_EQ(slider.value(), 8);

  slider.interactable = false;
  // A slider that took this tap would go to 1, as 50 / 400 * 10 is 1.25, so the 8 shows that it
  // did not react.
  scene.Tap({650, 500});
  EXPECT_FLOAT_EQ(slider.value(), 8);
}

TEST_F(WidgetTest, ScrollbarJumpsToAPressOnTheTrackAndKeepsTheGripOnTheHandle) {
  GameObject& root = Area("scrollbar", {500, 500}, {400, 40});
  Scrollbar& bar = root.AddComponent<Scrollbar>();
  bar.size = 0.25f;
  GameObject& handle = Area("handle", {0, 0}, {0, 0}, &root.transform());
  RectTransform::Of(handle).StretchToParent();
  bar.handleRect = RectTransform::Of(handle);
  bar.SetValueWithoutNotify(0);
  scene.engine.Tick(0.02f);
  // A size of 0.25 makes the handle 100 of the 400 long, which leaves 300 for it to travel. Value
  // 0 puts it at the left end.
  EXPECT_EQ(bar.handleRect->ScreenRect(), (UiRect{300, 480, 100, 40}));

  scene.Tap({650, 500});  // the handle's middle goes to 650: its start at 600 of the 300 free
  EXPECT_FLOAT_EQ(bar.value(), 1);
  // The handle now covers 600 to 700, so this press grabs it without a jump. The grip of 50 is
  // kept during the drag: with the pointer at 500 the handle starts at 450, which is 150 of the
  // 300 free.
  scene.Press({650, 500});  // now on the handle, 50 in from its left edge
  scene.Move({520, 500});
  scene.Move({500, 500});
  scene.Release({500, 500});
  EXPECT_NEAR(bar.value(), (450.0f - 300) / 300, 1e-5);

  // Three steps allow 0, 0.5 and 1, and 0.4 goes to the nearest of them.
  bar.numberOfSteps = 3;
  bar.SetValue(0.4f);
  EXPECT_FLOAT_EQ(bar.value(), 0.5f);
}

TEST_F(WidgetTest, InputFieldTakesTheKeyboardWhenSelectedAndTellsItsListeners) {
  GameObject& box = Area("box", {500, 500}, {300, 80});
  InputField& field = box.AddComponent<InputField>();
  GameObject& label = scene.Widget("label", {0, 0}, {0, 0}, &box.transform());
  RectTransform::Of(label).StretchToParent();
  field.textComponent = label.AddComponent<Text>();
  GameObject& hint = scene.Widget("hint", {0, 0}, {0, 0}, &box.transform());
  Text& hintText = hint.AddComponent<Text>();
  // The hint lies inside the box, so it is told to let taps pass to the field.
  hintText.raycastTarget = false;
  field.placeholder = hintText;
  field.characterLimit = 4;
  std::vector<std::string> changes, ends;
  field.onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });
  field.onEndEdit.AddListener([&](const std::string& text) { ends.push_back(text); });

  Input::FeedCharacter(U'x');  // nobody has the keyboard yet
  scene.engine.Tick(0.02f);
  EXPECT_EQ(field.text(), "");
  scene.Tap({500, 500});
  EXPECT_TRUE(field.isFocused());
  EXPECT_EQ(scene.events->currentSelectedGameObject(), &box);
  // The limit counts characters, not bytes: the accented letter takes two bytes in UTF-8, yet "c"
  // still fits as the fourth. The "d" and "e" are dropped.
  for (char32_t c : std::u32string(U"ab\u00e9cde")) Input::FeedCharacter(c);
  scene.engine.Tick(0.02f);
  EXPECT_EQ(field.text(), "ab\u00e9c");
  EXPECT_EQ(field.textComponent->text, "ab\u00e9c");
  EXPECT_FALSE(hintText.enabled());
  Input::FeedKey(KeyCode::Backspace);
  Input::FeedKey(KeyCode::Backspace);
  scene.engine.Tick(0.02f);
  EXPECT_EQ(field.text(), "ab");
  // All the input of one tick is gathered into one notice, so four accepted characters make one
  // entry and two backspaces another.
  EXPECT_EQ(changes, (std::vector<std::string>{"ab\u00e9c", "ab"}));

  field.SetTextWithoutNotify("zz");
  EXPECT_EQ(changes.size(), 2u);
  // Losing the selection ends the edit. The listener gets "zz", which had been set silently, so
  // the end notice carries the current text and not the last one announced.
  scene.Tap({100, 100});  // elsewhere: the edit ends
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"zz"});
  EXPECT_EQ(scene.events->currentSelectedGameObject(), nullptr);

  field.contentType = InputField::ContentType::IntegerNumber;
  field.SetTextWithoutNotify("");
  // Selecting the object in code gives it the keyboard just as a tap does, and without waiting for
  // a tick.
  scene.events->SetSelectedGameObject(&box);
  EXPECT_TRUE(field.isFocused());
  // An integer field takes the leading minus and the digits and skips the "a". Return was fed last
  // in the same tick, so the text is already "-42" when it closes the edit.
  for (char32_t c : std::u32string(U"-4a2")) Input::FeedCharacter(c);
  Input::FeedKey(KeyCode::Return);
  scene.engine.Tick(0.02f);
  EXPECT_EQ(field.text(), "-42");
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends.back(), "-42");
}

TEST_F(WidgetTest, SelectingWhileSelectingIsRefused) {
  GameObject& first = Area("first", {300, 300}, {100, 100});
  GameObject& second = Area("second", {600, 600}, {100, 100});
  // Tries to pass the selection on from inside its own OnSelect, which runs while
  // SetSelectedGameObject is still busy with the first object. The inner call must be refused with
  // an error, leaving the first object selected.
  class Grabby : public Component, public ISelectHandler {
   public:
    GameObject* other = nullptr;
    void OnSelect(PointerEventData&) override { EventSystem::current()->SetSelectedGameObject(other); }
  };
  first.AddComponent<Grabby>().other = &second;
  // The capture has to exist before the selection, since the error is logged during that call.
  LogCapture log;
  scene.events->SetSelectedGameObject(&first);
  EXPECT_EQ(scene.events->currentSelectedGameObject(), &first);
  EXPECT_TRUE(log.Contains("Attempting to select second while already selecting an object.", LogLevel::Error));
}

TEST_F(WidgetTest, JoystickGivesTheHandlesOffsetAsAFractionOfItsRadius) {
  GameObject& area = Area("joystick area", {540, 400}, {1080, 800});
  // The area is fully transparent but still receives presses, so the whole region can start the
  // stick without being seen.
  area.GetComponent<Image>()->color = Color::Clear();
  Joystick& stick = area.AddComponent<Joystick>();
  GameObject& back = Area("background", {0, 0}, {200, 200}, &area.transform());
  GameObject& knob = Area("handle", {0, 0}, {80, 80}, &back.transform());
  RectTransform::Of(knob).Place({0.5f, 0.5f}, {0, 0}, {80, 80});
  stick.background = RectTransform::Of(back);
  stick.handle = RectTransform::Of(knob);
  // The background starts out active, and this first tick is what hides it until a press.
  scene.engine.Tick(0.02f);
  EXPECT_FALSE(back.activeSelf());

  scene.Press({300, 300});
  EXPECT_TRUE(back.activeSelf());
  // The background moves to where the finger lands, so the press itself counts as the centre and
  // gives no direction yet.
  EXPECT_EQ(glm::vec2(back.transform().position()), glm::vec2(300, 300));
  EXPECT_EQ(stick.Direction(), glm::vec2(0));
  scene.Move({350, 300});
  // The radius is half of the 200 wide background, so a move of 50 gives 50 / 100 = 0.5.
  EXPECT_NEAR(stick.Direction().x, 0.5f, 1e-5);
  EXPECT_NEAR(stick.Direction().y, 0, 1e-5);
  EXPECT_NEAR(knob.transform().position().x, 350, 1e-3);
  scene.Move({300, 100});  // far below: clamped to the rim
  // The finger is 200 below the centre, twice the radius, so the offset is cut to length 1 and
  // keeps its direction.
  EXPECT_NEAR(stick.Direction().y, -1, 1e-5);
  EXPECT_NEAR(glm::length(stick.Direction()), 1, 1e-5);
  scene.Release({300, 100});
  EXPECT_EQ(stick.Direction(), glm::vec2(0));
  EXPECT_FALSE(back.activeSelf());

  stick.axisOptions = Joystick::AxisOptions::Horizontal;
  stick.mode = Joystick::Mode::Dynamic;
  scene.Press({500, 400});
  scene.Move({800, 500});
  // The offset of (300, 100) loses its y on the horizontal axis and is then clamped to 1. In
  // dynamic mode the centre also follows the finger, stopping one radius behind it at 800 - 100 =
  // 700.
  EXPECT_EQ(stick.Direction(), glm::vec2(1, 0));
  EXPECT_NEAR(back.transform().position().x, 700, 1e-3);  // pulled along to keep the finger on the rim
}

}  // namespace
