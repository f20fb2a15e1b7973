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
#include "platform/ui/UiKit.h"

namespace platform {

namespace {

const Color kBackdrop = Color::FromBytes(14, 16, 26, 240);
const Color kTag = UiPalette::kPrimary;

// Panels of the kit stop the pointer; stand-ins beside the game must not.
void LetPointerThrough(GameObject& object) {
  for (Image* image : object.GetComponentsInChildren<Image>()) image->raycastTarget = false;
}

}  // namespace

Canvas& PlaceholderAdScreen::Overlay() {
  if (canvas_) return *canvas_;
  GameObject& root = CreateGameObject("Ad stand-ins");
  // The canvas must outlive the scene that happened to be loaded when the first ad was shown,
  // since canvas_ is reused afterwards.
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
  Image& backdrop = panel.AddComponent<Image>();  // keeps the game below from taking the pointer
  backdrop.color = kBackdrop;
  Transform& root = panel.transform();

  UiKit::Label(root, "Tag", "AD PLACEHOLDER", {{0.5f, 1}, {0, -200}, {1000, 90}}, 56, kTag);
  UiKit::Label(root, "Kind", AdKindName(kind), {{0.5f, 0.5f}, {0, 420}, {1000, 110}}, 80);
  Image& frame = UiKit::Panel(root, "Frame", {{0.5f, 0.5f}, {0, 80}, {840, 460}});
  const char* note =
      kind == AdKind::ConsentWindow ? "This build collects no personal data" : "No real ad is shown in this build";
  // Panel returns the image of the body, so the note is attached to the body's parent, the panel's
  // own node.
  UiKit::Label(*frame.transform().parent(), "Note", note, {{0.5f, 0.5f}, {0, 0}, {800, 100}}, 40,
               Color(0.8f, 0.83f, 0.92f));
  Text& countdown = UiKit::Label(root, "Countdown", "", {{0.5f, 0.5f}, {0, -260}, {1000, 90}}, 56);

  Button& close = UiKit::TextButton(root, "Close", "Close", {{0.5f, 0.5f}, {0, -480}, {400, 150}}, UiPalette::kDanger);
  Text& closeLabel = *close.GetComponentInChildren<Text>();

  auto& placeholder = panel.AddComponent<AdPlaceholder>();
  // Begin takes the two texts by reference, so the countdown and the button have to be built
  // before it.
  placeholder.Begin(kind, std::move(onEnd), countdown, closeLabel);
  // The listener holds a Ref and tests it, so a click does nothing once the placeholder is gone.
  close.onClick.AddListener([ad = Ref<AdPlaceholder>(placeholder)] {
    if (ad) ad->Close();
  });
}

void PlaceholderAdScreen::SetBanner(bool visible) {
  if (!visible) {
    if (banner_) Destroy(banner_.Get());
    banner_.Reset();
    return;
  }
  // A repeated request keeps the present strip instead of stacking a second one over it.
  if (banner_) return;
  Image& strip = UiKit::Panel(Overlay().transform(), "Banner", {{0.5f, 0}, {0, 8}, {1060, 120}}, UiPalette::kPanel, 24);
  GameObject& root = strip.transform().parent()->gameObject();  // the panel's node, above its body
  UiKit::Label(root.transform(), "Label", "Banner ad placeholder", {{0.5f, 0.5f}, {0, 0}, {1000, 100}}, 40, kTag);
  LetPointerThrough(root);
  banner_ = root;
}

void PlaceholderAdScreen::SetCrossPromoSquare(std::optional<UiRect> screenPixels) {
  // Every call starts by removing the old square, so a new rectangle replaces it, and an absent or
  // empty one just hides it.
  if (square_) Destroy(square_.Get());
  square_.Reset();
  if (!screenPixels || screenPixels->empty()) return;
  Canvas& canvas = Overlay();
  canvas.FitToScreen();
  // Sizes are set in canvas units while the request is in pixels: at a scale of 1.5, a square 300
  // pixels wide becomes 200 units. A scale that is not positive counts as 1, which avoids dividing
  // by zero.
  const float scale = canvas.scaleFactor() > 0 ? canvas.scaleFactor() : 1;
  GameObject& square = CreateGameObject("Cross-promotion square", &canvas.transform());
  RectTransform& rect = RectTransform::Of(square);
  rect.SetSize(screenPixels->size() / scale);
  // The position takes the pixel centre undivided, unlike the size.
  square.transform().SetPosition(glm::vec3(screenPixels->center(), 0));
  Image& body = UiKit::Panel(square.transform(), "Body", {{0.5f, 0.5f}, {0, 0}, rect.size()}, UiPalette::kPanel, 24);
  UiKit::Label(*body.transform().parent(), "Label", "Cross-promotion", {{0.5f, 0.5f}, {0, 0}, rect.size()}, 36, kTag);
  LetPointerThrough(square);
  square_ = square;
}

}  // namespace platform
