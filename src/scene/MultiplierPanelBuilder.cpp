/*
 * Builds the panel on which a swinging arrow picks a multiplier for the reward.
 * BuildMultiplierPanel takes the tuning from MultiplierDialAsset and passes it to BuildDial, which
 * paints the sectors, labels them and sets up the arrow; the amount and the buttons follow, and at
 * the end everything is handed to IncreaseRewardCompositeUI. The picture, the labels and the arrow
 * all use the same list of angles, measured from straight up, so what is drawn matches what the
 * arrow is given.
 */
#include "scene/MultiplierPanelBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiSprites.h"
#include "rewards/IncreaseRewardCompositeUI.h"
#include "rewards/MultiplyerArrow.h"
#include "scene/MultiplierDialContent.h"
#include "scene/SceneBuilding.h"
#include "scene/Sprites.h"
#include "scene/UiBuilding.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;

// The anchored position tells where the pivot lies, so it has to be set again after the pivot
// moves to the middle. The size and the anchor stay as they were.
void Recentre(GameObject& object, glm::vec2 centre) {
  auto& rect = platform::RectTransform::Of(object);
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition(centre);
}
using platform::TextAnchor;
using platform::UiKit;
using platform::UiPalette;

// The dial: a half disc whose centre is the arrow's pivot, in reference pixels.
constexpr float kDialRadius = 360;
// Shorter than the radius of 360, so that the needle's end stays on the painted ring.
constexpr float kArrowLength = 310;
// The width of the texture. Its height is half of that, the same 2:1 shape as the 720 by 360
// widget, which keeps the disc round.
constexpr int kDialPixels = 512;
// From the centre sector outwards; the outer sectors repeat the last colour.
const Color kSectorColors[] = {Color::FromBytes(239, 83, 80), Color::FromBytes(255, 150, 40),
                               Color::FromBytes(255, 206, 60), Color::FromBytes(92, 196, 84),
                               Color::FromBytes(64, 156, 255)};

// A widget whose pivot, the point it scales and turns about, is its centre, at `centre` from
// the parent's `anchor` point.
GameObject& Centred(const std::string& name, platform::Transform& parent, glm::vec2 anchor, glm::vec2 centre,
                    glm::vec2 size) {
  GameObject& object = ui::Placed(name, parent, anchor, centre, size);
  Recentre(object, centre);
  return object;
}

// The sectors of `dial` painted on a half disc: the angle from straight up picks the colour.
const platform::Sprite& DialSprite(const MultiplierDial& dial) {
  const int w = kDialPixels, h = kDialPixels / 2;
  auto texture = std::make_shared<platform::Texture>(w, h);
  // The middle of the bottom edge: row 0 is the lowest row of the picture and y grows upwards.
  const glm::vec2 centre{w * 0.5f, 0};
  // In pixels: outer is 255, one short of the edge to leave room for the fade, and inner about 71,
  // which leaves a hole round the pivot.
  const float outer = w * 0.5f - 1, inner = outer * 0.28f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Adding 0.5 samples the middle of the pixel. It also keeps p away from (0, 0), where there
      // is no angle to measure.
      const glm::vec2 p = glm::vec2(x + 0.5f, y + 0.5f) - centre;
      const float r = glm::length(p);
      // With x as the first argument the angle counts from straight up instead of from the x axis,
      // and fabs folds left onto right. Both (100, 100) and (-100, 100) give 45, which the bounds
      // 10, 28, 48, 70 put into sector 2.
      const float deviation = std::fabs(glm::degrees(std::atan2(p.x, p.y)));
      // The size of the list stands for no sector. The first bound that isn't passed wins, which
      // works only because the bounds rise; a deviation of exactly 28 still belongs to sector 1.
      size_t sector = dial.angles.size();
      for (size_t i = 0; i < dial.angles.size(); ++i)
        if (deviation <= dial.angles[i]) {
          sector = i;
          break;
        }
      uint8_t* pixel = &texture->pixels[(static_cast<size_t>(y) * w + x) * 4];
      const bool onDial = sector < dial.angles.size();
      // The limit keeps the lookup inside the table, both for a seventh sector, which takes the
      // last colour, and for pixels beyond the last bound, which aren't seen anyway.
      const Color c = kSectorColors[std::min(sector, std::size(kSectorColors) - 1)];
      // Two ramps one pixel wide, multiplied, smooth the outer and the inner rim: at r = 254.5 the
      // first gives 0.5, from 255 on it gives 0. The straight edges between sectors get no such
      // fade.
      const float coverage = onDial ? std::clamp(outer - r, 0.0f, 1.0f) * std::clamp(r - inner, 0.0f, 1.0f) : 0;
      // The colour is written for transparent pixels too, so across a rim only the alpha changes.
      pixel[0] = static_cast<uint8_t>(c.r * 255);
      pixel[1] = static_cast<uint8_t>(c.g * 255);
      pixel[2] = static_cast<uint8_t>(c.b * 255);
      pixel[3] = static_cast<uint8_t>(coverage * 255);
    }
  texture->MarkChanged();
  auto* sprite = new platform::Sprite();  // lives for the run, like an imported picture
  sprite->texture = std::move(texture);
  sprite->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  return *sprite;
}

// The dial, its sector labels (the picture carries them: no labels are spawned at run time) and
// the arrow turning about the dial's centre.
MultiplyerArrow& BuildDial(platform::Transform& parent, const MultiplierDial& tuning) {
  GameObject& dial = ui::Placed("Dial", parent, {0.5f, 1}, {0, -250}, {2 * kDialRadius, kDialRadius});
  // Painted on the first call and reused after that, whatever tuning a later call brings. This
  // fits because MultiplierDialAsset returns the same dial for the whole run.
  static const platform::Sprite& picture = DialSprite(tuning);
  ui::AddImage(dial, Color::White(), &picture).raycastTarget = false;
  platform::Transform& d = dial.transform();
  float from = 0;
  for (size_t i = 0; i < tuning.multiplyeers.size(); ++i) {
    // Half way between the sector's two bounds: with 10 and 28 the label stands at 19 degrees,
    // with 48 and 70 at 59.
    const float middle = i == 0 ? 0.0f : glm::radians((from + tuning.angles[i]) * 0.5f);
    // Must come after middle is worked out, which still needs the bound of the sector before.
    from = tuning.angles[i];
    // The centre sector reaches across both sides: one label in its middle.
    const int sides = i == 0 ? 1 : 2;
    for (int k = 0; k < sides; ++k) {
      const float side = i == 0 ? 0.0f : (k == 0 ? 1.0f : -1.0f);
      // A positive angle turns counterclockwise: to the left.
      const glm::vec2 at{-side * std::sin(middle) * kDialRadius * 0.68f, std::cos(middle) * kDialRadius * 0.68f};
      // The labels sit on a circle of 0.68 * 360 = 244.8 units. At 19 degrees the left one is at
      // about (-80, 231) and its twin at (80, 231).
      platform::Text& label = UiKit::Label(d, "Sector", MultiplyerArrow::MultiplierText(tuning.multiplyeers[i]),
                                           {{0.5f, 0}, at, {150, 70}}, 44);
      Recentre(label.gameObject(), at);
      label.raycastTarget = false;
    }
  }
  // The needle stands on the pivot node's bottom centre, the dial's centre, and turns with it.
  GameObject& pivot = ui::Placed("ArrowPivot", d, {0.5f, 0}, {0, 0}, {10, 10});
  GameObject& needle = ui::Placed("Needle", pivot.transform(), {0.5f, 0}, {0, 0}, {34, kArrowLength});
  auto& needleImage = ui::AddImage(needle, UiPalette::kTextDark, platform::UiSprites::RoundedRect(16));
  // Slicing stretches only the middle of the rounded picture, so the corners keep their shape on a
  // needle this long and thin.
  needleImage.type = platform::ImageType::Sliced;
  needleImage.raycastTarget = false;
  // A child of the dial and not of the pivot node, so it doesn't turn with the needle.
  GameObject& hub = Centred("Hub", d, {0.5f, 0}, {0, 0}, {90, 90});
  ui::AddImage(hub, UiPalette::kTextDark, &CircleSprite()).raycastTarget = false;
  // An empty node 310 + 40 = 350 units from the dial's centre, just inside the radius. Being a
  // child of the needle, it follows the swing, and the arrow receives it as arrowIndexer.
  GameObject& tip = ui::Placed("Tip", needle.transform(), {0.5f, 1}, {0, 40}, {10, 10});
  GameObject& pop = ui::Placed("MultiplierPop", parent, {0.5f, 0.5f}, {0, 0}, {300, 140});
  platform::Text& popText =
      UiKit::Label(pop.transform(), "Text", "x2", {{0.5f, 0.5f}, {0, 0}, {300, 140}}, 96, UiPalette::kPrimary);
  return AddConfigured<MultiplyerArrow>(dial, [&](MultiplyerArrow& arrow) {
    arrow.angles = tuning.angles;
    arrow.multiplyeers = tuning.multiplyeers;
    arrow.arrowTransformForRot = pivot.transform();
    arrow.arrowIndexer = tip.transform();
    arrow.textOfMultGO = pop;
    arrow.textOfMult = popText;
    arrow.easingPowerToCenter = tuning.easingPowerToCenter;
    arrow.arrowPeriod = tuning.arrowPeriod;
    arrow.multDispTextsParent = d;
  });
}

}  // namespace

IncreaseRewardCompositeUI& BuildMultiplierPanel(platform::Transform& chainRoot, const ShopItemDB& charSkinDB,
                                                const DailyMissionsDB& dailyMissionsDB) {
  const MultiplierDial& tuning = MultiplierDialAsset();
  GameObject& object = ui::Stretched("MultiplierPanel", chainRoot);
  platform::Transform& t = object.transform();
  MultiplyerArrow& arrow = BuildDial(t, tuning);
  GameObject& amount = ui::Placed("Amount", t, {0.5f, 1}, {0, -680}, {520, 150});
  ui::AddImage(ui::Placed("Coin", amount.transform(), {0, 0.5f}, {20, 0}, {110, 110}), ui::kCoinColor, &CircleSprite())
      .raycastTarget = false;
  platform::Text& amountText =
      UiKit::Label(amount.transform(), "Text", "+100", {{0, 0.5f}, {150, 0}, {360, 150}}, 110, UiPalette::kPrimary);
  amountText.alignment = TextAnchor::MiddleLeft;
  // The same size as the claim button with its centre 18 units lower, so a strip shows beneath the
  // button. It is a sibling and not a child, hence the panel is given it separately.
  GameObject& shadow = Centred("ClaimShadow", t, {0.5f, 1}, {0, -948}, {600, 180});
  auto& shadowImage = ui::AddImage(shadow, UiPalette::kShadow, platform::UiSprites::RoundedRect(40));
  shadowImage.type = platform::ImageType::Sliced;
  shadowImage.raycastTarget = false;
  platform::Button& claim =
      UiKit::TextButton(t, "ClaimButton", "\u25B6 MULTIPLY", {{0.5f, 1}, {0, -930}, {600, 180}}, UiPalette::kSuccess);
  // With its centre at -930 and a height of 180 the button spans -840 to -1020. Without this call
  // -930 would not be its middle, and the shadow's offset would no longer fit.
  Recentre(claim.gameObject(), {0, -930});  // it bounces about its centre
  platform::Button& refuse =
      UiKit::TextButton(t, "RefuseButton", "No thanks", {{0.5f, 1}, {0, -1060}, {420, 120}}, UiPalette::kSecondary);
  // Placed at -840, the height of the claim button's top edge, so the two share a place on the
  // panel.
  platform::Button& collect =
      UiKit::TextButton(t, "CollectButton", "COLLECT", {{0.5f, 1}, {0, -840}, {600, 180}}, UiPalette::kPrimary);
  // Only a rectangle: nothing is drawn in it here, and the panel gets its RectTransform.
  GameObject& square = ui::Placed("CrossPromoSquare", t, {0, 0}, {20, 20}, {260, 260});
  return AddConfigured<IncreaseRewardCompositeUI>(object, [&](IncreaseRewardCompositeUI& panel) {
    panel.multiplyerArrow = arrow;
    panel.rewardMultTextPunchScale = tuning.rewardMultTextPunchScale;
    panel.timeToPunch = tuning.timeToPunch;
    panel.timeToNormal = tuning.timeToNormal;
    panel.delay = tuning.delay;
    panel.baseRewardAmmountText = amountText;
    panel.claimBtn = claim;
    panel.claimBtnShadow = shadow;
    panel.refuseBtn = refuse;
    panel.claimFinalBtn = collect;
    panel.btnBounceTime = tuning.btnBounceTime;
    panel.btnBouncePause = tuning.btnBouncePause;
    // The panel keeps the addresses of both catalogues, so they have to outlive it.
    panel.dailyMissionsDB = &dailyMissionsDB;
    panel.charSkinDB = &charSkinDB;
    panel.squareRectTransform = platform::RectTransform::Of(square);
  });
}

}  // namespace vendaloo
