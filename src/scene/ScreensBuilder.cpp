/*
 * Builds the game's UI: a canvas of full-screen screens, a second canvas above it with the restart
 * button, money counter and key counter, and the UI manager. The overlay is made before the
 * screens because they are given references to it, and the manager comes last, once the screens
 * exist. The animated widgets register handlers under trigger or bool names, and raising such a
 * name on the animator starts the tween. The returned parts let later stages reach the screens
 * without searching for them.
 */
#include "scene/ScreensBuilder.h"

#include <string>

#include "framework/screens/CommonCanvasComponent.h"
#include "framework/screens/DailyMissionsUIScreen.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/GameUIScreen.h"
#include "framework/screens/LoadingUIScreen.h"
#include "framework/screens/MenuUIScreen.h"
#include "framework/screens/ResultUIScreen.h"
#include "framework/screens/ShopUIScreen.h"
#include "framework/screens/UIManager.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"
#include "scene/KeySprites.h"
#include "scene/SceneBuilding.h"
#include "scene/Sprites.h"
#include "scene/UiBuilding.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;
using platform::TextAnchor;

constexpr int kScreensOrder = 0;
constexpr int kOverlayOrder = 10;
constexpr int kKeySlots = 3;
constexpr float kCounterSlideSeconds = 0.3f;
constexpr float kCounterAway = 420;     // reference pixels to the right, off the screen
constexpr float kKeyCounterAway = 260;  // reference pixels up, off the screen

GameObject& CanvasObject(const std::string& name, int sortingOrder) {
  GameObject& object = platform::CreateGameObject(name);
  object.AddComponent<platform::Canvas>().sortingOrder = sortingOrder;
  return object;
}

// Placed widgets put their pivot, and so the anchoring corner, at the anchored position.

// A screen's visual root is its first child, so the child exists before the screen does.
template <class S>
S& AddScreen(const std::string& name, platform::Transform& canvas, tovarn::EGamestate type) {
  GameObject& root = ui::Stretched(name, canvas);
  ui::Stretched("View", root.transform());
  auto& screen = root.AddComponent<S>();
  // Set after the component is added, so a creation handler of the screen must not rely on it.
  screen.type = type;
  return screen;
}

void BuildRestartButton(tovarn::CommonCanvasComponent& overlay, platform::Transform& canvas) {
  GameObject& button = ui::Placed("RestartButton", canvas, {0, 1}, {40, -40}, {150, 150});
  ui::AddImage(button, ui::kPanelColor, &CircleSprite());
  ui::AddText(ui::Stretched("Icon", button.transform()), "\u21BB", 88, ui::kTextColor, TextAnchor::MiddleCenter);
  overlay.restartTrigger = platform::Ref<platform::EventTrigger>(button.AddComponent<platform::EventTrigger>());
  auto& animator = button.AddComponent<platform::Animator>();
  animator.OnTrigger("Show",
                     [](platform::Animator& a) { platform::Tween::PunchScale(a.transform(), glm::vec3(0.2f), 0.4f); });
  overlay.restartAnimator = platform::Ref<platform::Animator>(animator);
}

void BuildMoneyCounter(tovarn::CommonCanvasComponent& overlay, platform::Transform& canvas) {
  // The counter stays put, the flying coins' target; its body slides in and out of the screen.
  GameObject& counter = ui::Placed("MoneyCounter", canvas, {1, 1}, {-40, -60}, {330, 110});
  GameObject& body = ui::Stretched("Body", counter.transform());
  ui::AddImage(body, ui::kPanelColor, &RoundedRectSprite()).raycastTarget = false;
  ui::AddImage(ui::Placed("Coin", body.transform(), {0, 0.5f}, {18, 0}, {76, 76}), ui::kCoinColor, &CircleSprite())
      .raycastTarget = false;
  GameObject& amount = ui::Placed("Amount", body.transform(), {1, 0.5f}, {-30, 0}, {210, 100});
  overlay.moneyText =
      platform::Ref<platform::Text>(ui::AddText(amount, "0", 58, ui::kTextColor, TextAnchor::MiddleRight));
  auto& animator = counter.AddComponent<platform::Animator>();
  // A checked reference, not a C++ one: the handlers outlive this function and may fire after the
  // body is destroyed, in which case slide does nothing.
  const platform::Ref<platform::Transform> sliding(body.transform());
  // Read once while the body is at rest, so each slide has a fixed target; taking the position at
  // trigger time would let it drift when a slide is cut short.
  const glm::vec3 home = body.transform().localPosition();
  const auto slide = [sliding](glm::vec3 to) {
    if (!sliding) return;
    // Ends a slide still under way; otherwise two tweens would move the body at once, for instance
    // when "Return" comes within 0.3 seconds of "Show".
    platform::Tween::KillTweensOf(*sliding);
    platform::Tween::LocalMove(*sliding, to, kCounterSlideSeconds).SetEase(platform::Ease::OutCubic);
  };
  animator.OnTrigger("Show", [slide, home](platform::Animator&) { slide(home); });
  // The counter is 330 wide and 40 from the right edge, so its left side is 370 from that edge; a
  // move of 420 puts the whole body 50 past it.
  animator.OnTrigger("Return", [slide, home](platform::Animator&) { slide(home + glm::vec3(kCounterAway, 0, 0)); });
  overlay.moneyAnimator = platform::Ref<platform::Animator>(animator);
}

void BuildKeyCounter(tovarn::CommonCanvasComponent& overlay, platform::Transform& canvas) {
  GameObject& counter = ui::Placed("KeyCounter", canvas, {0.5f, 1}, {0, -60}, {330, 110});
  // The slots wait above the top edge and slide down while "Show" is on.
  GameObject& slots = ui::Stretched("Slots", counter.transform());
  ui::AddImage(slots, ui::kPanelColor, &RoundedRectSprite()).raycastTarget = false;
  for (int i = 0; i < kKeySlots; ++i) {
    // The middle slot is i = 1, so the three lie at -100, 0 and 100; with a width of 84 that
    // leaves 16 between neighbours.
    GameObject& slot =
        ui::Placed("Key" + std::to_string(i), slots.transform(), {0.5f, 0.5f}, {(i - 1) * 100.0f, 0}, {84, 84});
    auto& image = ui::AddImage(slot, Color::White(), KeyOutlineSprite().get());
    image.raycastTarget = false;
    image.preserveAspect = true;
    overlay.keysImages.emplace_back(image);
  }
  auto& animator = counter.AddComponent<platform::Animator>();
  const platform::Ref<platform::Transform> sliding(slots.transform());
  // Taken before the slots are moved away below; read after that, it would make the hidden place
  // the target of "Show".
  const glm::vec3 home = slots.transform().localPosition();
  // The counter hangs 60 below the top edge and is 110 high, so its bottom is 170 down; raising
  // the slots by 260 clears the edge by 90.
  const glm::vec3 away = home + glm::vec3(0, kKeyCounterAway, 0);
  slots.transform().SetLocalPosition(away);
  // One handler serves both directions: true slides the slots home, false slides them away, from
  // wherever they are at that moment.
  animator.OnBool("Show", [sliding, home, away](platform::Animator&, bool on) {
    if (!sliding) return;
    platform::Tween::KillTweensOf(*sliding);
    // OutBack runs slightly past the target and settles, for the entrance; InSine starts gently
    // and leaves without a bounce.
    platform::Tween::LocalMove(*sliding, on ? home : away, kCounterSlideSeconds)
        .SetEase(on ? platform::Ease::OutBack : platform::Ease::InSine);
  });
  overlay.keysAnimator = platform::Ref<platform::Animator>(animator);
}

tovarn::CommonCanvasComponent& BuildOverlay() {
  GameObject& canvas = CanvasObject("CommonCanvas", kOverlayOrder);
  auto& overlay = canvas.AddComponent<tovarn::CommonCanvasComponent>();
  BuildRestartButton(overlay, canvas.transform());
  BuildMoneyCounter(overlay, canvas.transform());
  BuildKeyCounter(overlay, canvas.transform());
  return overlay;
}

void BuildLoadingView(tovarn::UIScreen& screen) {
  // Needs screen.screen to be set already, so this is called after AddScreen has made the view and
  // the component.
  GameObject& view = *screen.screen;
  ui::AddText(ui::Placed("Title", view.transform(), {0.5f, 0.5f}, {0, 120}, {900, 200}), "Vendaloo", 130,
              ui::kTextColor, TextAnchor::MiddleCenter);
  ui::AddText(ui::Placed("Hint", view.transform(), {0.5f, 0.5f}, {0, -60}, {900, 100}), "Loading...", 56,
              Color(1, 1, 1, 0.7f), TextAnchor::MiddleCenter);
  // These values are only stored on the screen here; the background image itself goes to the UI
  // manager.
  screen.useBackground = true;
  screen.backgroundColor = Color::FromBytes(38, 52, 96);
}

}  // namespace

ScreensParts BuildScreens() {
  platform::CreateGameObject("EventSystem").AddComponent<platform::EventSystem>();
  GameObject& canvas = CanvasObject("ScreensCanvas", kScreensOrder);
  // Made as the canvas's first child, so that the screens added later lie over it.
  GameObject& background = ui::Stretched("Background", canvas.transform());
  auto& backgroundImage = ui::AddImage(background, Color::White());
  backgroundImage.raycastTarget = false;

  ScreensParts parts;
  parts.overlay = BuildOverlay();

  parts.loading = AddScreen<tovarn::LoadingUIScreen>("LoadingScreen", canvas.transform(), tovarn::EGamestate::Loading);
  parts.loading->commonCanvasComponent = parts.overlay;
  BuildLoadingView(*parts.loading);
  parts.drawing = AddScreen<tovarn::DrawingUIScreen>("DrawingScreen", canvas.transform(), tovarn::EGamestate::Drawing);
  parts.drawing->commonCanvasComponent = parts.overlay;
  parts.game = AddScreen<tovarn::GameUIScreen>("GameScreen", canvas.transform(), tovarn::EGamestate::Game);
  parts.game->commonCanvasComponent = parts.overlay;
  parts.result = AddScreen<tovarn::ResultUIScreen>("ResultScreen", canvas.transform(), tovarn::EGamestate::Result);
  parts.result->commonCanvasComponent = parts.overlay;
  // The menu's buttons live on the drawing screen; the shop opens in its place (the shop stage).
  parts.menu = AddScreen<tovarn::MenuUIScreen>("MenuScreen", canvas.transform(), tovarn::EGamestate::Menu);
  parts.menu->commonCanvasComponent = parts.overlay;
  parts.shop = AddScreen<tovarn::ShopUIScreen>("ShopScreen", canvas.transform(), tovarn::EGamestate::Shop);
  // Opened over the drawing screen by the missions system, never by a state.
  parts.dailyMissions = AddScreen<tovarn::DailyMissionsUIScreen>("DailyMissionsScreen", canvas.transform(),
                                                                 tovarn::EGamestate::DailyMissions);
  parts.dailyMissions->commonCanvasComponent = parts.overlay;

  // AddConfigured holds the manager's creation handler back until the background image is set;
  // with a plain AddComponent it could run without one.
  AddConfigured<tovarn::UIManager>(platform::CreateGameObject("UIManager"), [&](tovarn::UIManager& manager) {
    manager.backgroundScreen = platform::Ref<platform::Image>(backgroundImage);
  });
  return parts;
}

}  // namespace vendaloo
