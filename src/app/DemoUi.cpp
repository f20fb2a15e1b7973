/*
 * Builds the demo's widgets on one canvas: a title, a live picture of the hero ball, a sunlight
 * slider and a button that makes the ball bounce. Small helpers create a placed object and give it
 * a panel or a label, and all panels share one rounded sprite made in code. The slider and the
 * button act on the scene through listeners that hold references to the light and to the hero's
 * transform, so both must live as long as the widgets can be used.
 */
#include "app/DemoUi.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;

// A white rounded square with soft edges, to be drawn sliced: corners keep their shape at any size.
std::shared_ptr<platform::Sprite> MakeRoundedSprite(int size, float radius) {
  auto texture = std::make_shared<platform::Texture>(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance outside the rounded rectangle, in pixels, from its inner square.
      const float inner = size * 0.5f - radius;
      // Measured from the pixel's centre, hence the 0.5. With size 64 and radius 28, inner is 4:
      // the corner pixel gets 27.5 both ways, is about 38.9 from the inner square and so 10.9
      // outside, fully clear. A pixel in the middle of the left edge gets 27.5 and 0, is 0.5
      // inside, and stays solid.
      const float dx = std::max(std::abs(x + 0.5f - size * 0.5f) - inner, 0.0f);
      const float dy = std::max(std::abs(y + 0.5f - size * 0.5f) - inner, 0.0f);
      const float outside = std::sqrt(dx * dx + dy * dy) - radius;
      // The edge fades over one pixel: half a pixel inside gives 1, on the edge 0.5, half a pixel
      // outside 0.
      const float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
      // Writes only the fourth byte of each pixel, the alpha. The shape depends on the other three
      // being white already, so that the image's colour can tint it.
      texture->pixels[(static_cast<size_t>(y) * size + x) * 4 + 3] = static_cast<uint8_t>(alpha * 255);
    }
  }
  // Must follow the loop, since it reports the finished pixels as changed.
  texture->MarkChanged();
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->texture = texture;
  sprite->rect = {0, 0, size, size};
  // The border has to contain the whole curve, or slicing would stretch part of it. Radius 28
  // gives 29 on each side, which leaves 6 of the 64 pixels in the middle to stretch.
  const float border = std::ceil(radius) + 1;
  sprite->border = {border, border, border, border};
  return sprite;
}

// One sprite for all panels, made on first use. Images keep only a plain pointer to it, so it has
// to stay alive until the program ends.
const platform::Sprite& Rounded() {
  static const std::shared_ptr<platform::Sprite> sprite = MakeRoundedSprite(64, 28);
  return *sprite;
}

// Holds a share of a texture that a widget shows by plain pointer.
class KeepAlive : public platform::Component {
 public:
  std::shared_ptr<platform::Texture> texture;
};

// The anchor is a point of the parent given as shares of its size: {0.5, 1} is the middle of the
// top edge, which is why widgets hung there have a negative y.
GameObject& Widget(const std::string& name, GameObject& parent, const glm::vec2& anchor, const glm::vec2& position,
                   const glm::vec2& size) {
  GameObject& object = platform::CreateGameObject(name, &parent.transform());
  RectTransform::Of(object).Place(anchor, position, size);
  return object;
}

// A higher cornerScale gives tighter corners: 1.6 suits the slider's thin track, 0.5 the large
// panel. Panels that are only decoration must switch raycastTarget off themselves, through the
// returned image.
platform::Image& Panel(GameObject& object, const Color& color, float cornerScale = 1) {
  platform::Image& image = object.AddComponent<platform::Image>();
  image.sprite = &Rounded();
  image.type = platform::ImageType::Sliced;
  image.pixelsPerUnitMultiplier = cornerScale;
  image.color = color;
  return image;
}

platform::Text& Label(GameObject& object, const std::string& text, int size, const Color& color,
                      platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter) {
  platform::Text& label = object.AddComponent<platform::Text>();
  label.text = text;
  label.fontSize = size;
  label.color = color;
  label.alignment = alignment;
  // Text lets the pointer through, so a press on the button's caption reaches the button, and a
  // stroke can start on the title.
  label.raycastTarget = false;
  return label;
}

void BuildTitle(GameObject& canvas) {
  GameObject& title = Widget("Title", canvas, {0.5f, 1}, {0, -110}, {1000, 160});
  platform::Text& text = Label(title, "Vendaloo", 120, Color::White());
  text.fontStyle = platform::FontStyle::Bold;
  text.effect = platform::TextEffect::Shadow;
  text.effectColor = Color(0.1f, 0.2f, 0.4f, 0.35f);
  text.effectDistance = {0, -6};
  GameObject& hint = Widget("Hint", canvas, {0.5f, 1}, {0, -290}, {1000, 70});
  Label(hint, "hold and drag to draw", 46, Color::FromBytes(40, 60, 100, 200));
}

void BuildPreview(GameObject& canvas, std::shared_ptr<platform::Texture> picture) {
  GameObject& frame = Widget("Preview", canvas, {0, 0}, {kDemoPreviewCenterX, kDemoPreviewCenterY}, {280, 280});
  RectTransform::Of(frame).SetPivot({0.5f, 0.5f});
  // The position is set again after the pivot moves to the middle, so that the two constants give
  // the centre of the frame.
  RectTransform::Of(frame).SetAnchoredPosition({kDemoPreviewCenterX, kDemoPreviewCenterY});
  Panel(frame, Color(1, 1, 1, 0.85f), 1.5f).raycastTarget = false;
  // 256 inside a frame of 280 leaves a rim of 12 on each side, and matches the texture's size
  // pixel for unit.
  GameObject& image = Widget("Picture", frame, {0.5f, 0.5f}, {0, 0}, {256, 256});
  platform::RawImage& raw = image.AddComponent<platform::RawImage>();
  raw.texture = picture.get();
  raw.raycastTarget = false;
  // The picture's texture lives as long as the camera drawing it; the widget keeps it too.
  image.AddComponent<KeepAlive>().texture = std::move(picture);
}

void BuildSlider(GameObject& panel, platform::Light& sun) {
  GameObject& caption = Widget("Sunlight", panel, {0.5f, 1}, {0, -40}, {820, 60});
  Label(caption, "Sunlight", 42, Color::FromBytes(60, 70, 90), platform::TextAnchor::MiddleLeft);

  GameObject& track = Widget("Slider", panel, {0.5f, 1}, {0, -120}, {820, 44});
  Panel(track, Color::FromBytes(60, 70, 90, 60), 1.6f);
  platform::Slider& slider = track.AddComponent<platform::Slider>();
  GameObject& fill = Widget("Fill", track, {0, 0.5f}, {0, 0}, {0, 44});
  RectTransform::Of(fill).StretchToParent();
  Panel(fill, Color::FromBytes(255, 159, 67), 1.6f).raycastTarget = false;
  GameObject& handle = Widget("Handle", track, {0, 0.5f}, {0, 0}, {84, 84});
  // Like the fill, the handle ignores the pointer, so presses on either go to the track that
  // carries the Slider.
  Panel(handle, Color::White(), 0.7f).raycastTarget = false;
  slider.fillRect = RectTransform::Of(fill);
  slider.handleRect = RectTransform::Of(handle);
  // The added 0.35 is the light left at value 0, so the scene does not go dark at that end.
  slider.onValueChanged.AddListener([&sun](float value) { sun.intensity = 0.35f + value; });
  // The inverse of the listener's sum, so the slider starts where the light already is: 1.05 -
  // 0.35 = 0.7. Changing one of the two offsets alone would make the light jump as soon as the
  // slider is touched.
  slider.SetValue(sun.intensity - 0.35f);
}

void BuildButton(GameObject& panel, GameObject& hero) {
  GameObject& object = Widget("Bounce", panel, {0.5f, 0}, {0, 40}, {460, 130});
  Panel(object, Color::FromBytes(232, 62, 62), 0.9f);
  platform::Button& button = object.AddComponent<platform::Button>();
  GameObject& caption = Widget("Caption", object, {0.5f, 0.5f}, {0, 0}, {460, 130});
  platform::Text& text = Label(caption, "Bounce!", 56, Color::White());
  text.fontStyle = platform::FontStyle::Bold;

  // The button breathes, and a click punches the hero ball.
  platform::Tween::Scale(object.transform(), 1.06f, 0.7f)
      .SetEase(platform::Ease::InOutSine)
      .SetLoops(-1, platform::LoopType::Yoyo);
  platform::Transform& ball = hero.transform();
  button.onClick.AddListener([&ball] {
    // A click during the 0.7 second punch is dropped. A second punch would start from a ball
    // already out of shape and could leave it at the wrong size.
    if (platform::Tween::IsTweening(ball)) return;
    platform::Tween::PunchScale(ball, glm::vec3(0.45f), 0.7f, 8, 0.6f);
  });
}

}  // namespace

void BuildDemoUi(GameObject& hero, platform::Light& sun, std::shared_ptr<platform::Texture> preview) {
  // Pen asks this event system whether a press landed on a widget; without it, dragging the slider
  // would draw as well.
  platform::CreateGameObject("EventSystem").AddComponent<platform::EventSystem>();
  GameObject& canvas = platform::CreateGameObject("Canvas");
  canvas.AddComponent<platform::Canvas>();
  BuildTitle(canvas);
  BuildPreview(canvas, std::move(preview));
  // The slider and the button are children of this panel, so their positions count from its edges
  // and moving it moves both.
  GameObject& panel = Widget("Panel", canvas, {0.5f, 0}, {0, 30}, {960, 400});
  Panel(panel, Color(1, 1, 1, 0.72f), 0.5f);
  BuildSlider(panel, sun);
  BuildButton(panel, hero);
}

}  // namespace vendaloo
