/*
 * Builds the bar at the foot of the drawing screen and registers the prefab for the slots that go
 * into it. BuildDetailsMenu leaves an empty, centring container on the screen, while the prefab's
 * builder wires a drag handler to its icon, rings, name and lock. What lies over what in a slot
 * depends on the order in which its children are created.
 */
#include "scene/DetailsMenu.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "details/ItemDragHandlerComponent.h"
#include "platform/Engine.h"
#include "platform/render/SignedDistance.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiSprites.h"
#include "scene/UiBuilding.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;

constexpr float kSlotSize = 210;
constexpr float kBarHeight = 270;
constexpr float kRingSize = 250, kSmallRingSize = 120;

// The lock over a slot, drawn once: a white padlock on a dark, see-through rounded square.
const platform::Sprite& LockSprite() {
  // The static is painted on the first call only and lives until the program ends, so lock images
  // can hold a plain pointer to it.
  static const std::shared_ptr<platform::Sprite> sprite = [] {
    constexpr int kSize = 128;
    auto texture = std::make_shared<platform::Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const glm::vec2 p{x + 0.5f - kSize * 0.5f, y + 0.5f - kSize * 0.5f};
        const float square = platform::RoundedBox(p, glm::vec2(kSize * 0.5f - 1), 20);
        const float body = platform::RoundedBox(p - glm::vec2(0, -12), {24, 19}, 5);
        const float arc = std::abs(glm::length(p - glm::vec2(0, 10)) - 16) - 5;
        const float legs = std::abs(std::abs(p.x) - 16) - 5;
        // Above y = 10 the shackle is a half ring, 11 to 21 from its centre; below that it runs on
        // as two straight legs. Both formulas agree at y = 10, so the joint has no step, and the
        // legs end at 0, inside the body, whose top is at 7. Further down the huge distance leaves
        // the body alone in the min below.
        const float shackle = p.y >= 10 ? arc : (p.y > 0 ? legs : 1e9f);
        const float keyhole = glm::length(p - glm::vec2(0, -10)) - 6;
        // Taking the max with the negated distance cuts the keyhole out: its centre, at -6,
        // becomes +6 and shows the square behind.
        const float lock = std::max(std::min(body, shackle), -keyhole);
        const float lockCover = std::clamp(0.5f - lock, 0.0f, 1.0f);
        const float squareCover = std::clamp(0.5f - square, 0.0f, 1.0f);
        uint8_t* pixel = &texture->pixels[(static_cast<size_t>(y) * kSize + x) * 4];
        const glm::vec3 dark{38, 46, 74};
        const glm::vec3 colour = glm::mix(dark, glm::vec3(255), lockCover);
        pixel[0] = static_cast<uint8_t>(colour.x);
        pixel[1] = static_cast<uint8_t>(colour.y);
        pixel[2] = static_cast<uint8_t>(colour.z);
        // The larger alpha wins: 170 on the bare square, 255 on the lock. On a half-covered lock
        // edge 127.5 loses to 170, so no faint outline appears around the padlock.
        pixel[3] = static_cast<uint8_t>(std::lround(std::max(squareCover * 170, lockCover * 255)));
      }
    texture->MarkChanged();
    auto made = std::make_shared<platform::Sprite>();
    made->texture = texture;
    made->rect = {0, 0, kSize, kSize};
    return made;
  }();
  return *sprite;
}

platform::Image& Ring(GameObject& handler, const char* name, float size, float thickness) {
  GameObject& object = ui::Placed(name, handler.transform(), {0.5f, 0.5f}, {0, 0}, {size, size});
  platform::Image& ring =
      ui::AddImage(object, ItemDragHandlerComponent::kInvisible, platform::UiSprites::Ring(thickness));
  // The ring lies over the handler and would otherwise catch the presses meant for it.
  ring.raycastTarget = false;
  object.SetActive(false);
  return ring;
}

}  // namespace

const platform::Prefab& RegisterDetailSlot() {
  return platform::PrefabRegistry::Register("DetailSlot", [](GameObject& root) {
    platform::RectTransform::Of(root).SetSize({kSlotSize, kSlotSize});
    ui::AddImage(root, Color::FromBytes(255, 255, 255, 235), platform::UiSprites::RoundedRect(36)).raycastTarget =
        false;

    GameObject& handlerObject = ui::Placed("Handler", root.transform(), {0.5f, 0.5f}, {0, 0}, {170, 170});
    auto& handler = handlerObject.AddComponent<ItemDragHandlerComponent>();
    handler.image = ui::AddImage(handlerObject, ItemDragHandlerComponent::kWhite);
    handler.circelToDrag = Ring(handlerObject, "Ring", kRingSize, 0.12f);
    handler.smallCircelToDrag = Ring(handlerObject, "SmallRing", kSmallRingSize, 0.3f);
    GameObject& name = ui::Placed("Name", handlerObject.transform(), {0.5f, 0.5f}, {0, 170}, {420, 80});
    handler.text = ui::AddText(name, "", 48, platform::UiPalette::kTextDark, platform::TextAnchor::MiddleCenter);
    handler.text->effect = platform::TextEffect::Outline;
    handler.text->effectColor = Color::White();
    name.SetActive(false);

    // Over the handler, so a press on a locked slot never reaches it.
    GameObject& lock = ui::Placed("Lock", root.transform(), {0.5f, 0.5f}, {0, 0}, {kSlotSize, kSlotSize});
    handler._lockImage = ui::AddImage(lock, Color::White(), &LockSprite());
  });
}

void BuildDetailsMenu(tovarn::DrawingUIScreen& screen) {
  platform::Transform& view = screen.screen->transform();
  GameObject& menu = ui::Stretched("DetailsMenu", view);
  // Half the height plus 40 gives 175, which keeps the bar's lower edge 40 above the screen's
  // bottom.
  GameObject& bar = ui::Placed("Bar", menu.transform(), {0.5f, 0}, {0, kBarHeight * 0.5f + 40}, {1020, kBarHeight});
  ui::AddImage(bar, platform::UiPalette::kPanel, platform::UiSprites::RoundedRect(40));
  GameObject& container = ui::Placed("ItemsContainer", bar.transform(), {0.5f, 0.5f}, {0, 0}, {980, kSlotSize});
  auto& layout = container.AddComponent<platform::HorizontalLayoutGroup>();
  // Four slots take 4 * 210 + 3 * 36 = 948 of the container's 980; a fifth would not fit.
  layout.spacing = 36;
  layout.childAlignment = platform::TextAnchor::MiddleCenter;
  screen.uIElementsParent = menu.transform();
  screen._itemsContainer = container.transform();
}

}  // namespace vendaloo
