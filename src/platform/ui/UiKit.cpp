/*
 * Builds widgets in code as small trees of objects. Node creates a root of fixed size, Decoration
 * adds image layers stretched over it, and the main component goes on last or is the layer itself.
 * Layers are created from back to front, such as shadow, edge, body and gloss, so the order of the
 * calls is part of the look. Decorations ignore the pointer by default, and a builder turns
 * raycastTarget back on for the parts that should receive presses.
 */
#include "platform/ui/UiKit.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSprites.h"

namespace platform {

namespace {

// Makes the object follow its parent's size with fixed margins, replacing any size and position
// set earlier.
RectTransform& Stretched(GameObject& object, const glm::vec4& inset = glm::vec4(0)) {
  RectTransform& rect = RectTransform::Of(object);
  rect.StretchToParent();
  // inset: left, bottom, right, top; negative grows the rectangle past its parent.
  rect.SetSizeDelta({-(inset.x + inset.z), -(inset.y + inset.w)});
  // Unequal margins shift the centre. The panel shadow's {-20, -30, -20, -10} adds 40 to both
  // sizes and moves the centre down by 10, so it reaches 30 below the parent and 10 above.
  rect.SetAnchoredPosition({(inset.x - inset.z) / 2, (inset.y - inset.w) / 2});
  return rect;
}

Image& Decoration(Transform& parent, const std::string& name, const Sprite* sprite, const Color& colour,
                  const glm::vec4& inset) {
  GameObject& object = CreateGameObject(name, &parent);
  Stretched(object, inset);
  Image& image = object.AddComponent<Image>();
  image.sprite = sprite;
  image.type = ImageType::Sliced;
  image.color = colour;
  // Keeps shadows and gloss from taking presses meant for the widget or for what lies behind it.
  image.raycastTarget = false;
  return image;
}

Color Darker(const Color& colour, float factor) {
  return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

}  // namespace

GameObject& UiKit::Node(Transform& parent, const std::string& name, const UiPlace& place) {
  GameObject& object = CreateGameObject(name, &parent);
  RectTransform::Of(object).Place(place.anchor, place.position, place.size);
  return object;
}

// The returned image is the "Body" child, not the root. The shadow is its sibling, so moving or
// hiding the whole panel means acting on the body's parent.
Image& UiKit::Panel(Transform& parent, const std::string& name, const UiPlace& place, const Color& colour, int radius) {
  GameObject& root = Node(parent, name, place);
  Decoration(root.transform(), "Shadow", UiSprites::Shadow(radius, 24), UiPalette::kShadow, {-20, -30, -20, -10});
  Image& body = Decoration(root.transform(), "Body", UiSprites::RoundedRect(radius), colour, glm::vec4(0));
  body.raycastTarget = true;  // a panel stops taps from reaching what lies behind it
  return body;
}

Text& UiKit::Label(Transform& parent, const std::string& name, const std::string& text, const UiPlace& place,
                   int fontSize, const Color& colour) {
  GameObject& object = Node(parent, name, place);
  Text& label = object.AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.fontStyle = FontStyle::Bold;
  label.color = colour;
  label.alignment = TextAnchor::MiddleCenter;
  label.raycastTarget = false;
  label.effect = TextEffect::Shadow;
  label.effectColor = Color(0, 0, 0, 0.35f);
  // The drop grows with the text: size 48 gives 3 units, and sizes up to 32 get the minimum of 2.
  label.effectDistance = {0, -std::max(2.0f, fontSize / 16.0f)};
  return label;
}

Button& UiKit::TextButton(Transform& parent, const std::string& name, const std::string& label, const UiPlace& place,
                          const Color& colour) {
  GameObject& root = Node(parent, name, place);
  // A button 100 high gets a radius of 35; the cap of 40 applies from a height of about 115.
  const int radius = static_cast<int>(std::min(place.size.y * 0.35f, 40.0f));
  Decoration(root.transform(), "Shadow", UiSprites::Shadow(radius, 14), UiPalette::kShadow, {-6, -16, -6, 0});
  // A darker lip under the face gives the button its thickness.
  Decoration(root.transform(), "Edge", UiSprites::RoundedRect(radius), Darker(colour, 0.72f), {0, -8, 0, 0});
  Image& body = Decoration(root.transform(), "Body", UiSprites::RoundedRect(radius), colour, glm::vec4(0));
  body.raycastTarget = true;
  Decoration(root.transform(), "Gloss", UiSprites::Gloss(radius), Color::White(), {6, 6, 6, 4});
  // The size in this place is provisional, as the stretch below replaces it. A height of 100 gives
  // font size 42.
  Text& text = Label(root.transform(), "Label", label, {{0.5f, 0.5f}, {0, 2}, place.size - glm::vec2(24, 8)},
                     static_cast<int>(std::min(place.size.y * 0.42f, 64.0f)));
  Stretched(text.gameObject(), {12, 4, 12, 4});
  // Long labels shrink instead of overflowing. On a button 30 high the maximum is 12, below the
  // minimum of 16, and displayedFontSize then uses 16.
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 16;
  text.resizeTextMaxSize = text.fontSize;
  Button& button = root.AddComponent<Button>();
  // The root has no graphic of its own, so the tint target must be named. Only the face is tinted;
  // the edge and gloss keep their colours.
  button.targetGraphic = body;
  button.colors.pressedColor = Color(0.82f, 0.82f, 0.82f, 1);
  return button;
}

Slider& UiKit::Bar(Transform& parent, const std::string& name, const UiPlace& place, const Color& fill,
                   bool withHandle) {
  GameObject& root = Node(parent, name, place);
  // Half the height makes the ends of the bar full semicircles.
  const int radius = static_cast<int>(place.size.y / 2);
  Image& track =
      Decoration(root.transform(), "Background", UiSprites::RoundedRect(radius), UiPalette::kTrack, glm::vec4(0));
  // Without a handle the track ignores the pointer, and presses pass through the progress bar.
  track.raycastTarget = withHandle;
  // The slider anchors the fill within this area rather than the root, which leaves a 6 unit rim
  // of track visible even at full value.
  GameObject& fillArea = CreateGameObject("Fill Area", &root.transform());
  Stretched(fillArea, glm::vec4(6));
  Image& fillImage = Decoration(fillArea.transform(), "Fill", UiSprites::RoundedRect(radius), fill, glm::vec4(0));
  Decoration(fillImage.transform(), "Gloss", UiSprites::Gloss(radius), Color::White(), {2, 2, 2, 2});
  Slider& slider = root.AddComponent<Slider>();
  slider.fillRect = RectTransform::Of(fillImage.gameObject());
  slider.targetGraphic = track;
  slider.interactable = withHandle;
  slider.colors.disabledColor = Color::White();  // a progress bar is not "disabled", it just shows
  if (withHandle) {
    GameObject& slideArea = CreateGameObject("Handle Slide Area", &root.transform());
    // Keeps the knob's centre half a bar height from each end. On a bar of 300 by 40 it travels
    // from 20 to 280, and the knob, 60 wide, overhangs each end by 10. SetFromPointer measures
    // along this same area.
    Stretched(slideArea, {place.size.y / 2, 0, place.size.y / 2, 0});
    const float knob = place.size.y * 1.5f;
    GameObject& handle = Node(slideArea.transform(), "Handle", {{0, 0.5f}, {0, 0}, {knob, knob}});
    // With a centred pivot and no offset, the knob's middle sits on its anchor, which is what the
    // slider moves.
    RectTransform::Of(handle).SetPivot({0.5f, 0.5f});
    RectTransform::Of(handle).SetAnchoredPosition({0, 0});
    Image& shadow = Decoration(handle.transform(), "Shadow", UiSprites::Circle(), UiPalette::kShadow, {0, -6, 0, 6});
    shadow.type = ImageType::Simple;
    Image& knobImage = Decoration(handle.transform(), "Knob", UiSprites::Circle(), Color::White(), glm::vec4(0));
    knobImage.type = ImageType::Simple;
    // The knob is taller than the track, so it needs to take presses itself where it sticks out.
    knobImage.raycastTarget = true;
    slider.handleRect = RectTransform::Of(handle);
    slider.targetGraphic = knobImage;
  }
  // Comes after fillRect and handleRect are set, so both are placed at once and not only at the
  // first Update.
  slider.SetValueWithoutNotify(0);
  return slider;
}

InputField& UiKit::TextBox(Transform& parent, const std::string& name, const std::string& placeholder,
                           const UiPlace& place) {
  GameObject& root = Node(parent, name, place);
  Image& body = Decoration(root.transform(), "Body", UiSprites::RoundedRect(20), Color::White(), glm::vec4(0));
  body.raycastTarget = true;
  // Half the box height, at most 56: a box 100 high gets size 50.
  const int size = static_cast<int>(std::min(place.size.y * 0.5f, 56.0f));
  Text& hint = Label(root.transform(), "Placeholder", placeholder, place, size, Color(0.55f, 0.57f, 0.65f, 1));
  // The hint and the typed text get the same margins, so one replaces the other in the same spot.
  Stretched(hint.gameObject(), {24, 0, 24, 0});
  hint.effect = TextEffect::None;
  hint.fontStyle = FontStyle::Normal;
  Text& text = Label(root.transform(), "Text", "", place, size, UiPalette::kTextDark);
  Stretched(text.gameObject(), {24, 0, 24, 0});
  text.effect = TextEffect::None;
  InputField& field = root.AddComponent<InputField>();
  field.targetGraphic = body;
  field.textComponent = text;
  field.placeholder = hint;
  return field;
}

Joystick& UiKit::Stick(Transform& parent, const std::string& name, const UiPlace& place, float radius) {
  GameObject& root = Node(parent, name, place);
  Image& area = root.AddComponent<Image>();
  // An Image is needed on the root for it to be hit at all, so the whole of place responds and not
  // just the visible disc.
  area.color = Color::Clear();  // invisible, but it takes the presses
  // The disc's diameter is twice the radius: 300 for the default 150, with a knob of 135.
  GameObject& background = Node(root.transform(), "Background", {{0.5f, 0.5f}, {0, 0}, glm::vec2(radius * 2)});
  Image& disc = background.AddComponent<Image>();
  disc.sprite = UiSprites::Circle();
  disc.color = Color(0, 0, 0, 0.25f);
  disc.raycastTarget = false;
  Decoration(background.transform(), "Rim", UiSprites::Ring(0.06f), Color(1, 1, 1, 0.6f), glm::vec4(0)).type =
      ImageType::Simple;
  GameObject& handle = Node(background.transform(), "Handle", {{0.5f, 0.5f}, {0, 0}, glm::vec2(radius * 0.9f)});
  Image& knob = handle.AddComponent<Image>();
  knob.sprite = UiSprites::Circle();
  knob.color = Color(1, 1, 1, 0.9f);
  // Neither the knob nor the disc takes the pointer, which leaves presses to the root that holds
  // the Joystick.
  knob.raycastTarget = false;
  Joystick& stick = root.AddComponent<Joystick>();
  stick.background = RectTransform::Of(background);
  stick.handle = RectTransform::Of(handle);
  return stick;
}

}  // namespace platform
