/*
 * Builds the shop's interface in code. BuildShopStage lays out the shop screen, adds the shop
 * button to the drawing screen and shares it with the menu, then registers the panel and tab
 * templates and hands them, with their parents, to a factory object. Cells, pages and dots are
 * templates too, reached through the panel's template. The widgets' own pictures are painted pixel
 * by pixel on first use and kept for the run. ConfigureShopLoader comes second: it takes the
 * ShopStageParts that BuildShopStage returned and links them, with the catalogues, to the loader.
 */
#include "scene/RewardContent.h"
#include "scene/ShopStage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>

#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/MenuUIScreen.h"
#include "framework/screens/ShopUIScreen.h"
#include "model/PageSwiper.h"
#include "model/ShopItemDB.h"
#include "platform/Engine.h"
#include "platform/Prefab.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/SignedDistance.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiSprites.h"
#include "scene/DrawingSprites.h"
#include "scene/SceneBuilding.h"
#include "scene/ShopCatalogues.h"
#include "scene/ShopModels.h"
#include "scene/Sprites.h"
#include "scene/UiBuilding.h"
#include "shop/ChoosePanelBtn.h"
#include "shop/PanelItem.h"
#include "shop/ShopLoaderSystem.h"
#include "shop/ShopPanel.h"
#include "shop/ShopUIFactory.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::UiPalette;

// Layout, in reference pixels.
constexpr float kCell = 290;
constexpr float kCellGap = 26;
// Three cells and the two gaps between them: 3 * 290 + 2 * 26 = 922. Pages are square, so three
// rows fit as well, which makes nine cells to a page.
constexpr float kPage = 3 * kCell + 2 * kCellGap;
constexpr float kPageSpacing = 1080;  // a whole screen apart: the next page waits off screen
constexpr float kPanelWidth = 1000;
// The pager of 922 leaves 208 pixels of this height. It sits 10 above the middle, so 94 remain
// above it for the label and 114 below it for the dots.
constexpr float kPanelHeight = 1130;

const Color kShopBackground = Color::FromBytes(46, 58, 104);
const Color kCellColor = Color::FromBytes(236, 241, 250);
const Color kPremiumColor = Color::FromBytes(255, 201, 60);

// ---- Sprites of the shop's widgets -------------------------------------------------------------

constexpr int kSpritePixels = 96;

// Runs `shade` once per pixel of a 96 by 96 texture. The shader returns the colour and writes the
// opacity into `coverage`; the returned colour's own alpha is ignored. `border` is the nine-slice
// margin on all four sides, 0 for a plain picture. A call allocates a new sprite that is never
// freed, so callers keep the result in a function static instead of painting again.
const platform::Sprite& PaintSprite(const std::function<Color(glm::vec2, float&)>& shade, float border = 0) {
  auto texture = std::make_shared<platform::Texture>(kSpritePixels, kSpritePixels);
  for (int y = 0; y < kSpritePixels; ++y)
    for (int x = 0; x < kSpritePixels; ++x) {
      // Sampled at the pixel's centre, so shapes centred on 48 come out symmetric: columns 47 and
      // 48 lie at 47.5 and 48.5.
      const glm::vec2 p{x + 0.5f, y + 0.5f};
      float coverage = 0;
      const Color c = shade(p, coverage);
      // Four bytes to a pixel, row after row: x = 1, y = 2 starts at byte (2 * 96 + 1) * 4 = 772.
      uint8_t* pixel = &texture->pixels[(static_cast<size_t>(y) * kSpritePixels + x) * 4];
      // Colour channels are not clamped here, so a shader must return them within 0 to 1; coverage
      // is clamped below and may overshoot.
      pixel[0] = static_cast<uint8_t>(c.r * 255);
      pixel[1] = static_cast<uint8_t>(c.g * 255);
      pixel[2] = static_cast<uint8_t>(c.b * 255);
      pixel[3] = static_cast<uint8_t>(std::clamp(coverage, 0.0f, 1.0f) * 255);
    }
  texture->MarkChanged();
  auto* sprite = new platform::Sprite();  // lives for the whole run, like an imported asset
  sprite->texture = std::move(texture);
  sprite->rect = {0, 0, kSpritePixels, kSpritePixels};
  sprite->border = glm::vec4(border);
  return *sprite;
}

// Signed distance to a box given by its centre and half sizes, negative inside. A centre x of 48
// with a half width of 26 spans 22 to 74.
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
  return platform::RoundedBox(p - centre, half, radius);
}

// A rounded frame of `thickness` pixels in one colour, nine-sliced.
const platform::Sprite& FrameSprite(float thickness, Color color) {
  // The nine-slice border of 36 has to exceed the corner's reach, 1 pixel of margin plus the
  // radius of 30, or stretching would distort the rounded corners.
  return PaintSprite(
      [thickness, color](glm::vec2 p, float& coverage) {
        // The half size is 48 - 1 = 47, which leaves a pixel around the frame for its edge to fade
        // out.
        const float outer = RoundedBox(p, glm::vec2(kSpritePixels / 2.0f), glm::vec2(kSpritePixels / 2.0f - 1), 30);
        // The product keeps the band between the outer edge and `thickness` pixels inside it. For
        // a thickness of 5, a point 3 deep has outer = -3 and a second distance of 3 - 5 = -2, so
        // it is painted; a point 8 deep gets 8 - 5 = 3 and stays transparent.
        coverage = platform::Coverage(outer) * platform::Coverage(-outer - thickness);
        return color;
      },
      36);
}

// The function static paints the frame on the first call; later calls return the same object, so
// its address can be stored in cells.
const platform::Sprite& DefaultBorderSprite() {
  static const platform::Sprite& sprite = FrameSprite(5, Color::FromBytes(196, 206, 224));
  return sprite;
}

// Same size and nine-slice border as the default frame, so swapping the two changes the line's
// thickness and colour but not the cell's layout.
const platform::Sprite& SelectedBorderSprite() {
  static const platform::Sprite& sprite = FrameSprite(14, UiPalette::kSuccess);
  return sprite;
}

// A white padlock joined from distance shapes. The shackle has the larger y values, so y grows
// upwards in these pictures.
const platform::Sprite& LockSprite() {
  static const platform::Sprite& sprite = PaintSprite([](glm::vec2 p, float& coverage) {
    const float body = RoundedBox(p, {48, 34}, {26, 20}, 6);
    // A ring around (48, 56) with a middle radius of 15 and 5 to either side, so it covers radii
    // 10 to 20.
    const float ring = std::abs(glm::length(p - glm::vec2(48, 56)) - 15) - 5;
    // Keeps the upper part of the ring: at y = 52 and below the distance is raised to at least 1,
    // which counts as outside.
    const float shackle = p.y > 52 ? ring : std::max(ring, 1.0f);
    // Two straight legs that carry the shackle down into the body. The outer abs mirrors the test
    // about x = 48: x = 33 and x = 63 both give |15 - 15| = 0 and are inside, while x = 48 gives
    // 15 and is not. The legs span x 28 to 38 and 58 to 68.
    const float bar = p.y > 40 && p.y < 58 && std::abs(std::abs(p.x - 48) - 15) < 5 ? -1.0f : 1.0f;
    const float hole = glm::length(p - glm::vec2(48, 36)) - 5;
    // The greatest coverage joins the three shapes, and max(body, -hole) cuts the keyhole out of
    // the body: at (48, 36) hole is -5, so the result is 5, outside.
    coverage =
        std::max({platform::Coverage(std::max(body, -hole)), platform::Coverage(shackle), platform::Coverage(bar)});
    return Color::White();
  });
  return sprite;
}

// The shop button's picture: a shopping bag.
const platform::Sprite& BagSprite() {
  static const platform::Sprite& sprite = PaintSprite([](glm::vec2 p, float& coverage) {
    const float bag = RoundedBox(p, {48, 38}, {30, 26}, 8);
    // The ring is centred on the bag's top edge, y = 38 + 26 = 64, so its upper half stands clear
    // as an arch and the rest merges into the bag.
    const float handle = std::abs(glm::length(p - glm::vec2(48, 64)) - 14) - 4.5f;
    coverage = std::max(platform::Coverage(bag), p.y > 60 ? platform::Coverage(handle) : 0.0f);
    return Color::White();
  });
  return sprite;
}

// ---- Templates ---------------------------------------------------------------------------------

GameObject& Node(platform::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size) {
  return ui::Placed(name, parent, anchor, position, size);
}

// The recipe builds a cell and stores its views in the PanelItem beside it, so a view that is
// renamed or moved here needs no lookup elsewhere, but one that is added must also be assigned.
const platform::Prefab& RegisterCellTemplate() {
  return platform::PrefabRegistry::Register("ShopCell", [](GameObject& root) {
    platform::RectTransform::Of(root).SetSize({kCell, kCell});
    auto& cell = root.AddComponent<PanelItem>();
    platform::Transform& t = root.transform();
    platform::Image& background = ui::AddImage(root, kCellColor, platform::UiSprites::RoundedRect(30));
    background.type = platform::ImageType::Sliced;
    auto& button = root.AddComponent<platform::Button>();
    button.targetGraphic = background;
    cell.button = button;
    auto& outline = ui::AddImage(Node(t, "IconOutline", {0.5f, 0.5f}, {0, 18}, {200, 200}), Color::White());
    // The pictures laid over the cell let the pointer through, so a press on them still reaches
    // the button's background.
    outline.raycastTarget = false;
    cell.iconOutLineImage = outline;
    auto& icon = ui::AddImage(Node(t, "Icon", {0.5f, 0.5f}, {0, 18}, {180, 180}), Color::White());
    icon.raycastTarget = false;
    cell.iconImage = icon;
    auto& border = ui::AddImage(ui::Stretched("Border", t), Color::White(), &DefaultBorderSprite());
    border.raycastTarget = false;
    cell.borderImage = border;
    // PanelItem holds these as addresses, which stay valid because both sprites live for the whole
    // run.
    cell.defaultBorder = &DefaultBorderSprite();
    cell.selectedBorder = &SelectedBorderSprite();

    GameObject& price = Node(t, "Price", {0.5f, 0}, {0, 14}, {230, 64});
    ui::AddImage(price, Color::FromBytes(38, 46, 74, 230), platform::UiSprites::RoundedRect(30)).raycastTarget = false;
    ui::AddImage(Node(price.transform(), "Coin", {0, 0.5f}, {10, 0}, {46, 46}), ui::kCoinColor, &CircleSprite())
        .raycastTarget = false;
    cell.priceText = ui::AddText(Node(price.transform(), "Amount", {1, 0.5f}, {-14, 0}, {160, 60}), "0", 42,
                                 Color::White(), TextAnchor::MiddleRight);
    // The holder contains the plate, the coin and the amount, so switching this one object shows
    // or hides the whole price.
    cell.priceHolder = price;

    GameObject& check = Node(t, "Check", {1, 1}, {-10, -10}, {78, 78});
    ui::AddImage(check, UiPalette::kSuccess, &TickSprite()).raycastTarget = false;
    cell.checkmark = check;

    GameObject& lock = ui::Stretched("Lock", t);
    // The veil covers the cell without taking the pointer, so a locked cell can still be pressed.
    ui::AddImage(lock, Color(0.1f, 0.12f, 0.2f, 0.55f), platform::UiSprites::RoundedRect(30)).raycastTarget = false;
    ui::AddImage(Node(lock.transform(), "Padlock", {0.5f, 0.5f}, {0, 10}, {130, 130}), Color::White(), &LockSprite())
        .raycastTarget = false;
    cell.lockView = lock;
    // Comes last, once the views above are assigned, so that copies of the template start out as
    // not bought.
    cell.SetNotBought();
  });
}

const platform::Prefab& RegisterPageTemplate() {
  return platform::PrefabRegistry::Register("ShopPage", [](GameObject& root) {
    platform::RectTransform::Of(root).Place({0.5f, 0.5f}, {0, 0}, {kPage, kPage});
    auto& grid = root.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = {kCell, kCell};
    grid.spacing = {kCellGap, kCellGap};
    // Fixing the columns at three makes further cells wrap into new rows. The count per page is
    // not limited here: a tenth cell would start a fourth row, below the page's 922 pixels.
    grid.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
  });
}

const platform::Prefab& RegisterDotTemplate() {
  return platform::PrefabRegistry::Register("ShopPageDot", [](GameObject& root) {
    platform::RectTransform::Of(root).SetSize({30, 30});
    // White, so that the swiper's page colours can tint it.
    ui::AddImage(root, Color::White(), &CircleSprite()).raycastTarget = false;
  });
}

// `x` is measured from the pager's middle: the left arrow gets -1000 / 2 + 10 = -490, beyond the
// page's edge at -922 / 2 = -461.
platform::Button& Arrow(platform::Transform& parent, const std::string& name, const std::string& glyph, float x) {
  platform::Button& button =
      platform::UiKit::TextButton(parent, name, glyph, {{0.5f, 0.5f}, {x, 0}, {96, 150}}, UiPalette::kSecondary);
  return button;
}

// Registers the cell, page and dot templates first, because the panel's recipe captures their
// addresses.
const platform::Prefab& RegisterPanelTemplate() {
  // A registered template stays the same object for the whole run, so the recipe may hold it.
  const platform::Prefab* cell = &RegisterCellTemplate();
  const platform::Prefab* page = &RegisterPageTemplate();
  const platform::Prefab* dot = &RegisterDotTemplate();
  return platform::PrefabRegistry::Register("ShopPanel", [cell, page, dot](GameObject& root) {
    platform::RectTransform::Of(root).StretchToParent();
    auto& panel = root.AddComponent<ShopPanel>();
    platform::Transform& t = root.transform();
    panel.panelUIItem = cell;
    auto& active =
        ui::AddImage(ui::Stretched("ActiveBack", t), UiPalette::kPanel, platform::UiSprites::RoundedRect(40));
    active.raycastTarget = false;
    panel.activeBackImg = active;
    // The unchosen panel's background is fully transparent and takes no pointer, so panels
    // stretched over the same parent do not block the chosen one.
    auto& inactive = ui::AddImage(ui::Stretched("InActiveBack", t), Color::Clear());
    inactive.raycastTarget = false;
    panel.inActiveBackImg = inactive;
    // On the chosen panel's background, so it goes with it: the pager (a strip of pages one
    // screen apart), the label above it and a row of dots under it.
    GameObject& pager = Node(active.transform(), "Pager", {0.5f, 0.5f}, {0, 10}, {kPage, kPage});
    // The gold bar is a separate object so that it can be switched on for some panels alone.
    GameObject& premium = Node(pager.transform(), "Premium", {0.5f, 1}, {0, 106}, {kPanelWidth - 60, 12});
    ui::AddImage(premium, kPremiumColor, platform::UiSprites::RoundedRect(6)).raycastTarget = false;
    panel.premiuPanel = premium;
    panel.text = ui::AddText(Node(pager.transform(), "Label", {0.5f, 1}, {0, 94}, {600, 70}), "classic", 48,
                             Color(1, 1, 1, 0.75f), TextAnchor::MiddleCenter);
    GameObject& strip = Node(pager.transform(), "Strip", {0.5f, 0.5f}, {0, 0}, {kPage, kPage});
    // An empty rect that gives the swiper its page width. At 1080 against the page's 922 it leaves
    // 158 pixels between neighbouring pages.
    GameObject& measure = Node(pager.transform(), "PageSize", {0.5f, 0.5f}, {0, 0}, {kPageSpacing, kPage});
    GameObject& dots = Node(pager.transform(), "Dots", {0.5f, 0}, {0, -70}, {400, 34});
    auto& row = dots.AddComponent<platform::HorizontalLayoutGroup>();
    row.spacing = 18;
    row.childAlignment = TextAnchor::MiddleCenter;
    platform::Button& left = Arrow(pager.transform(), "Previous", "<", -kPanelWidth / 2 + 10);
    platform::Button& right = Arrow(pager.transform(), "Next", ">", kPanelWidth / 2 - 10);
    // The swiper sits on the strip and also uses it as the parent of its pages, while dots and
    // arrows are siblings of the strip and so stay put when it moves.
    AddConfigured<PageSwiper>(strip, [&](PageSwiper& swiper) {
      swiper.PagePlacesParent = strip.transform();
      swiper.PagePlaceAndPagePrefab = page;
      swiper.PageIndexersParent = dots.transform();
      swiper.PageIndexerPrefab = dot;
      swiper.GetPageWithRectTransform = platform::RectTransform::Of(measure);
      swiper.activePageColor = Color::White();
      swiper.inActivePageColor = Color(1, 1, 1, 0.3f);
      swiper.left = left;
      swiper.right = right;
      panel.pageSwiper = swiper;
    });
  });
}

// A tab carries two complete looks, chosen and not chosen, of which ChoosePanelBtn gets both
// parents, labels and icons. Four tabs with their gaps take 4 * 236 + 3 * 18 = 998 of the row's
// 1000 pixels, so a fifth needs narrower tabs.
const platform::Prefab& RegisterTabTemplate() {
  return platform::PrefabRegistry::Register("ShopTab", [](GameObject& root) {
    platform::RectTransform::Of(root).SetSize({236, 150});
    platform::Transform& t = root.transform();
    // Invisible, but it takes the pointer for the whole tab, since the images of both looks let it
    // through.
    auto& touch = ui::AddImage(root, Color::Clear());
    auto& button = root.AddComponent<platform::Button>();
    button.targetGraphic = touch;
    // Builds one look under the tab and hands its label and icon back through the reference
    // parameters; the returned object is what gets switched on or off.
    auto look = [&t](const std::string& name, Color back, Color text, platform::Ref<platform::Text>& label,
                     platform::Ref<platform::Image>& icon) -> GameObject& {
      GameObject& parent = ui::Stretched(name, t);
      ui::AddImage(parent, back, platform::UiSprites::RoundedRect(30)).raycastTarget = false;
      auto& image = ui::AddImage(Node(parent.transform(), "Icon", {0.5f, 1}, {0, -8}, {84, 84}), Color::White());
      image.raycastTarget = false;
      icon = image;
      auto& caption = ui::AddText(Node(parent.transform(), "Name", {0.5f, 0}, {0, 6}, {226, 52}), "", 34, text,
                                  TextAnchor::MiddleCenter);
      // Long names shrink from 34 down to 18 to fit the 226 pixels.
      caption.resizeTextForBestFit = true;
      caption.resizeTextMinSize = 18;
      caption.resizeTextMaxSize = 34;
      label = caption;
      return parent;
    };
    AddConfigured<ChoosePanelBtn>(root, [&](ChoosePanelBtn& tab) {
      tab.chooseBtn = button;
      // Slot 0 of iconImages belongs to the chosen look and slot 1 to the other.
      tab.chooseParent = look("Chosen", UiPalette::kPrimary, UiPalette::kTextDark, tab.textChosen, tab.iconImages[0]);
      tab.NOTChosenParent = look("NotChosen", Color::FromBytes(30, 38, 66, 235), Color(1, 1, 1, 0.8f),
                                 tab.textNOTChosen, tab.iconImages[1]);
    });
  });
}

// ---- The screens -------------------------------------------------------------------------------

void BuildShopView(tovarn::ShopUIScreen& shop) {
  // The screen object must exist already; this fills it and stores the widgets in the
  // ShopUIScreen's fields.
  platform::Transform& view = shop.screen->transform();
  // It opens over the drawing without a state change, so it brings its own backdrop, which also
  // keeps the pointer from anything behind the shop.
  ui::AddImage(ui::Stretched("Backdrop", view), kShopBackground);
  ui::AddText(Node(view, "Title", {0.5f, 1}, {0, -150}, {700, 120}), "SHOP", 90, Color::White(),
              TextAnchor::MiddleCenter);

  GameObject& tabs = Node(view, "Tabs", {0.5f, 1}, {0, -310}, {kPanelWidth, 150});
  auto& row = tabs.AddComponent<platform::HorizontalLayoutGroup>();
  row.spacing = 18;
  row.childAlignment = TextAnchor::MiddleCenter;
  // The row and the panel area start empty; they are the parents under which tabs and panels go.
  shop.buttonsParent = row;
  GameObject& panels = Node(view, "Panels", {0.5f, 1}, {0, -490}, {kPanelWidth, kPanelHeight});
  shop.panelsParent = panels.transform();

  // Side by side: a pressed item offers its purchase beside the unlock offer.
  shop.buyButton = platform::UiKit::TextButton(view, "Buy", "0", {{0.5f, 0}, {-250, 190}, {440, 150}});
  shop.unlockRandomBtn = platform::UiKit::TextButton(view, "UnlockRandom", "Unlock random",
                                                     {{0.5f, 0}, {250, 190}, {440, 150}}, UiPalette::kSecondary);
  shop.getMoneyButton =
      platform::UiKit::TextButton(view, "GetMoney", "+300", {{0.5f, 0}, {0, 40}, {300, 110}}, UiPalette::kSuccess);
  shop.closeButton =
      platform::UiKit::TextButton(view, "Close", "X", {{0, 1}, {60, -60}, {150, 150}}, UiPalette::kDanger);
  // The buy button shows the price beside a coin.
  platform::Button& buy = *shop.buyButton;
  ui::AddImage(Node(buy.transform(), "Coin", {0, 0.5f}, {40, 4}, {70, 70}), ui::kCoinColor, &CircleSprite())
      .raycastTarget = false;
  // Hidden until an item is there to be bought; the "0" caption is a placeholder.
  buy.gameObject().SetActive(false);
}

// The drawing screen's shop button: the button's image is the background; its first child is
// the icon, which carries the shaking animator, and its second the badge.
platform::Animator& BuildShopButton(tovarn::DrawingUIScreen& drawing) {
  platform::Transform& view = drawing.screen->transform();
  GameObject& background = Node(view, "ShopButton", {1, 1}, {-40, -470}, {170, 170});
  ui::AddImage(background, UiPalette::kSecondary, platform::UiSprites::RoundedRect(40));
  auto& button = background.AddComponent<platform::Button>();
  drawing._shopButton = button;
  GameObject& icon = Node(background.transform(), "Icon", {0.5f, 0.5f}, {0, 6}, {110, 110});
  ui::AddImage(icon, Color::White(), &BagSprite()).raycastTarget = false;
  GameObject& badge = Node(background.transform(), "Badge", {1, 1}, {14, 14}, {56, 56});
  ui::AddImage(badge, UiPalette::kPrimary, &CircleSprite()).raycastTarget = false;
  ui::AddText(ui::Stretched("Mark", badge.transform()), "!", 42, UiPalette::kTextDark, TextAnchor::MiddleCenter);
  badge.SetActive(false);
  auto& animator = icon.AddComponent<platform::Animator>();
  // The animator sits on the icon, but the whole button shakes, badge included. The Ref lets the
  // callback notice when the button is gone and do nothing.
  const platform::Ref<platform::Transform> shaken(background.transform());
  animator.OnBool("IfShake", [shaken](platform::Animator&, bool shake) {
    if (!shaken) return;
    // The running punch is stopped and the pose reset first, because a tween killed halfway leaves
    // the button scaled. This also keeps a repeated "shake" from stacking a second endless tween
    // on the first, and it is how "stop" ends the loop.
    platform::Tween::KillTweensOf(*shaken);
    shaken->SetLocalEulerAngles({0, 0, 0});
    shaken->SetLocalScale(glm::vec3(1.0f));
    if (!shake) return;
    // A wiggle, a pause, again.
    platform::Tween::PunchScale(*shaken, glm::vec3(0.12f), 1.2f, 6, 0.5f).SetLoops(-1);
  });
  return animator;
}

}  // namespace

// Needs the shop, drawing and menu screens to be built. The returned parts are what
// ConfigureShopLoader expects.
ShopStageParts BuildShopStage(const ScreensParts& screens) {
  RegisterShopModels();
  tovarn::ShopUIScreen& shop = *screens.shop;
  BuildShopView(shop);
  tovarn::DrawingUIScreen& drawing = *screens.drawing;
  ShopStageParts parts;
  parts.shopButtonAnimator = BuildShopButton(drawing);
  // The menu shares the drawing screen's button rather than getting its own, so this has to follow
  // BuildShopButton, which fills _shopButton.
  screens.menu->openShopBtn = drawing._shopButton;

  const platform::Prefab& panel = RegisterPanelTemplate();
  const platform::Prefab& tab = RegisterTabTemplate();
  auto& factory = platform::CreateGameObject("ShopUIFactory").AddComponent<SkinShopUIFactory>();
  factory.shopPanelPrefab = &panel;
  factory.choosePanelBtnPrefab = &tab;
  // Both parents come from the shop screen, so BuildShopView must have run before.
  factory.parentOfPanel = shop.PanelsParent();
  factory.parentOfChooseBtn = shop.ButtonsParent();
  parts.factory = factory;

  // The shine on an affordable shop button: warm and bright.
  static const auto shine = [] {
    auto material = std::make_shared<platform::Material>(platform::Shaders::kSprite, Color(1.0f, 0.93f, 0.55f, 1));
    material->name = "ShiningMat";
    return material;
  }();
  // The material is a function static, so repeated builds share one object, and a change to it
  // shows wherever it is used.
  parts.shiningMat = shine;

  return parts;
}

// Call it once per loader: the catalogue list is appended to, so a second call would list the
// catalogues twice.
void ConfigureShopLoader(ShopLoaderSystem& loader, const ShopStageParts& parts) {
  const ShopCatalogues& catalogues = LoadShopCatalogues();
  // The loader gets bare addresses; ownership stays with the ShopCatalogues, which must outlive
  // it.
  loader.ballSkinDB = catalogues.balls.get();
  loader.epicBallSkinDB = catalogues.epicBalls.get();
  loader.characterSkinDB = catalogues.pilots.get();
  loader.epicCharacterSkinDB = catalogues.epicPilots.get();
  loader.dailyMissionsDB = &RewardTemplatesAsset();
  // The order of this list is the order of the tabs.
  for (ShopItemDB* catalogue : catalogues.InTabOrder()) loader.AllShopDBs.push_back(catalogue);
  loader.shakeBtnAnimator = parts.shopButtonAnimator;
  loader.ShiningMat = parts.shiningMat;
  loader.shopUIFactory = parts.factory;
}

}  // namespace vendaloo
