#include "platform/services/PlaceholderAdScreen.h"

#include <string>

#include "platform/Engine.h"
#include "platform/services/AdPlaceholder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

const Color kBackdrop = Color::FromBytes(18, 20, 28, 245);
const Color kPanel = Color::FromBytes(44, 48, 64);
const Color kLabel = Color::FromBytes(255, 196, 64);
const Color kButton = Color::FromBytes(214, 72, 72);

GameObject& Widget(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size) {
  GameObject& object = CreateGameObject(name, &parent);
  RectTransform::Of(object).Place(anchor, position, size);
  return object;
}

Image& Box(GameObject& object, Color colour, bool takesPointer) {
  Image& image = object.AddComponent<Image>();
  image.color = colour;
  image.raycastTarget = takesPointer;
  return image;
}

Text& Label(GameObject& object, const std::string& text, int size, Color colour, FontStyle style) {
  Text& label = object.AddComponent<Text>();
  label.text = text;
  label.fontSize = size;
  label.color = colour;
  label.fontStyle = style;
  label.alignment = TextAnchor::MiddleCenter;
  label.raycastTarget = false;
  return label;
}

Text& LabelIn(Transform& parent, const std::string& text, int size, Color colour, FontStyle style) {
  GameObject& object = CreateGameObject("Label", &parent);
  RectTransform::Of(object).StretchToParent();
  return Label(object, text, size, colour, style);
}

}  // namespace

Canvas& PlaceholderAdScreen::Overlay() {
  if (canvas_) return *canvas_;
  GameObject& root = CreateGameObject("Ad stand-ins");
  DontDestroyOnLoad(root);
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = kSortingOrder;
  canvas_ = canvas;
  return canvas;
}

void PlaceholderAdScreen::Show(AdKind kind, std::function<void(bool)> onEnd) {
  Canvas& canvas = Overlay();
  // Without an event system nothing could close the panel.
  if (!EventSystem::current()) canvas.gameObject().AddComponent<EventSystem>();

  GameObject& panel = CreateGameObject(AdKindName(kind), &canvas.transform());
  RectTransform::Of(panel).StretchToParent();
  Box(panel, kBackdrop, true);  // keeps the game below from taking the pointer
  Transform& root = panel.transform();

  Label(Widget("Tag", root, {0.5f, 1}, {0, -200}, {1000, 90}), "AD PLACEHOLDER", 56, kLabel, FontStyle::Bold);
  Label(Widget("Kind", root, {0.5f, 0.5f}, {0, 420}, {1000, 110}), AdKindName(kind), 80, Color::White(),
        FontStyle::Bold);
  GameObject& frame = Widget("Frame", root, {0.5f, 0.5f}, {0, 80}, {840, 460});
  Box(frame, kPanel, false);
  LabelIn(frame.transform(), "No real ad is shown in this build", 40, Color(0.8f, 0.82f, 0.9f), FontStyle::Normal);
  Text& countdown = Label(Widget("Countdown", root, {0.5f, 0.5f}, {0, -260}, {1000, 90}), "", 56, Color::White(),
                          FontStyle::Normal);

  GameObject& close = Widget("Close", root, {0.5f, 0.5f}, {0, -480}, {380, 140});
  Box(close, kButton, true);
  Text& closeLabel = LabelIn(close.transform(), "Close", 56, Color::White(), FontStyle::Bold);

  auto& placeholder = panel.AddComponent<AdPlaceholder>();
  placeholder.Begin(kind, std::move(onEnd), countdown, closeLabel);
  close.AddComponent<Button>().onClick.AddListener([ad = Ref<AdPlaceholder>(placeholder)] {
    if (ad) ad->Close();
  });
}

void PlaceholderAdScreen::SetBanner(bool visible) {
  if (!visible) {
    if (banner_) Destroy(banner_.Get());
    banner_.Reset();
    return;
  }
  if (banner_) return;
  // A stand-in must not steal the game's own buttons, so the strip lets the pointer through.
  GameObject& strip = Widget("Banner", Overlay().transform(), {0.5f, 0}, {0, 60}, {1080, 120});
  Box(strip, kPanel.WithAlpha(0.92f), false);
  LabelIn(strip.transform(), "Banner ad placeholder", 40, kLabel, FontStyle::Bold);
  banner_ = strip;
}

void PlaceholderAdScreen::SetCrossPromoSquare(std::optional<UiRect> screenPixels) {
  if (square_) Destroy(square_.Get());
  square_.Reset();
  if (!screenPixels || screenPixels->empty()) return;
  Canvas& canvas = Overlay();
  canvas.FitToScreen();
  const float scale = canvas.scaleFactor() > 0 ? canvas.scaleFactor() : 1;
  GameObject& square = CreateGameObject("Cross-promotion square", &canvas.transform());
  RectTransform& rect = RectTransform::Of(square);
  rect.SetSize(screenPixels->size() / scale);
  square.transform().SetPosition(glm::vec3(screenPixels->center(), 0));
  Box(square, kPanel, false);
  LabelIn(square.transform(), "Cross-promotion", 36, kLabel, FontStyle::Bold);
  square_ = square;
}

}  // namespace platform
