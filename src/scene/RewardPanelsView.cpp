/*
 * Builds the two reward panels as trees of UI objects and fills in the fields of the components
 * that run them. Each builder makes a titled root, holds back the component's creation hook,
 * copies the checked settings in, makes the pictures, texts and buttons and stores references to
 * them, then closes the deferral so the hook finds them in place. The chest panel also gets a grid
 * of chests, each a tappable object with a closed picture and two reward views. It keeps pointers
 * to the catalogue and the reward templates, which must outlive it.
 */
#include "scene/RewardPanelsView.h"

#include <stdexcept>
#include <string>

#include "model/ShopItemDB.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiSprites.h"
#include "rewards/ChestCompositePanel.h"
#include "rewards/ChestObject.h"
#include "rewards/SkinCompositePanel.h"
#include "scene/KeySprites.h"
#include "scene/RewardPanelsContent.h"
#include "scene/ShopCatalogues.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiKit;
using platform::UiPalette;
using platform::UiPlace;

// The win panel sits above the screen's middle; the reward panels fill the screen's middle.
const glm::vec2 kPanelCentre{0, -150};
const glm::vec2 kChestPanelSize{1000, 1500};
const glm::vec2 kSkinPanelSize{1000, 1400};
// Three columns take 3 * 250 + 2 * 34 = 818 of the chest panel's 1000 width; four would take 1102
// and spill over its edges.
constexpr float kChestCell = 250;
constexpr float kChestSpacing = 34;
constexpr float kKeySlot = 150;
const char* const kVideoMark = "\u25B6 ";

// Raycasts are off so that a picture laid over a chest doesn't swallow the tap. The sprite may be
// left null, as it is for the reward pictures.
platform::Image& Picture(platform::Transform& parent, const std::string& name, const UiPlace& place,
                         const platform::Sprite* sprite = nullptr) {
  auto& image = UiKit::Node(parent, name, place).AddComponent<platform::Image>();
  image.sprite = sprite;
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

// A picture that fills upwards by its fill amount.
platform::Image& RisingFill(platform::Transform& parent, const std::string& name, const UiPlace& place,
                            const platform::Sprite* sprite) {
  platform::Image& image = Picture(parent, name, place, sprite);
  image.type = platform::ImageType::Filled;
  image.fillMethod = platform::FillMethod::Vertical;
  image.fillOrigin = platform::FillOrigin::Bottom;
  image.fillAmount = 0;
  return image;
}

GameObject& PanelRoot(GameObject& chainRoot, const std::string& name, glm::vec2 size, const std::string& title) {
  GameObject& panel = UiKit::Node(chainRoot.transform(), name, {{0.5f, 0.5f}, kPanelCentre, size});
  // Opaque: the win panel and the fight stay behind it.
  UiKit::Panel(panel.transform(), "Background", {{0.5f, 0.5f}, {0, 0}, size}, UiPalette::kPanel.WithAlpha(1));
  UiKit::Label(panel.transform(), "Title", title, {{0.5f, 1}, {0, -90}, {size.x - 80, 120}}, 86, UiPalette::kPrimary);
  return panel;
}

ChestObject& BuildChest(platform::Transform& grid, int index) {
  GameObject& object =
      UiKit::Node(grid, "Chest" + std::to_string(index), {{0.5f, 0.5f}, {0, 0}, {kChestCell, kChestCell}});
  // This image is the chest's one raycast target: the pictures and the amount text inside have
  // theirs off, so a tap anywhere in the cell reaches the event trigger on this object.
  auto& tapArea = object.AddComponent<platform::Image>();
  tapArea.sprite = platform::UiSprites::RoundedRect();
  tapArea.type = platform::ImageType::Sliced;
  tapArea.color = UiPalette::kTrack;
  auto& chest = object.AddComponent<ChestObject>();
  chest.eventTrigger = object.AddComponent<platform::EventTrigger>();
  const UiPlace whole{{0.5f, 0.5f}, {0, 0}, {kChestCell - 30, kChestCell - 30}};
  chest.chestIcon = Picture(object.transform(), "Closed", whole, ClosedChestSprite().get()).gameObject();

  GameObject& coins = UiKit::Node(object.transform(), "Coins", whole);
  chest.countableRewardPanel = coins;
  // The reward pictures get no sprite and the amount no text here; they stay blank until a reward
  // is put in them.
  chest.countableRewardImg = Picture(coins.transform(), "Coin", {{0.5f, 0.5f}, {0, 40}, {115, 115}});
  chest.ammountText = UiKit::Label(coins.transform(), "CoinAmount", "", {{0.5f, 0}, {0, 30}, {kChestCell, 70}}, 56);
  chest.ammountText->raycastTarget = false;  // taps go to the chest

  GameObject& skin = UiKit::Node(object.transform(), "Skin", whole);
  chest.uncountablerewardPanel = skin;
  chest.uncountableRewardImg = Picture(skin.transform(), "Picture", whole);
  return chest;
}

// Returns a reference to the loaded catalogue, not a copy, and the panel keeps its address. The
// content check tests the same keys, so the throw guards against the two disagreeing.
const ShopItemDB& Catalogue(const std::string& key) {
  for (ShopItemDB* catalogue : LoadShopCatalogues().InTabOrder())
    if (catalogue->DBKey() == key) return *catalogue;
  throw std::logic_error("No shop catalogue has the key \"" + key + "\"");
}

}  // namespace

ChestCompositePanel& BuildChestPanel(GameObject& chainRoot, const DailyMissionsDB& rewardTemplates) {
  const ChestSettings& settings = ChestSettingsAsset();
  GameObject& object = PanelRoot(chainRoot, "ChestPanel", kChestPanelSize, "Chest");
  // Its creation hook wires the buttons made below.
  platform::DeferredAwake deferred(object.scene());
  auto& panel = object.AddComponent<ChestCompositePanel>();
  panel.fillAmmountDuration = settings.fillAmmountDuration;
  panel.fillAmmountPause = settings.fillAmmountPause;
  panel.charSkinsDB = &Catalogue(settings.charSkinsDB);
  panel.dailyMissionDB = &rewardTemplates;
  panel.skinsPerGrid = settings.skinsPerGrid;
  panel.minGold = settings.minGold;
  panel.maxGold = settings.maxGold;
  panel.percision = settings.percision;
  panel.keyForChest = settings.keyForChest;

  platform::Transform& view = object.transform();
  panel.topRewardImg = Picture(view, "TopReward", {{0.5f, 1}, {0, -250}, {180, 180}});
  // Centres the row: with 3 slots the step is 170 and the first offset is -(2 * 170) / 2 = -170,
  // so the slots lie at -170, 0 and 170. A single slot lands at 0.
  const float firstSlot = -(settings.keySlots - 1) * (kKeySlot + 20) / 2;
  for (int i = 0; i < settings.keySlots; ++i) {
    const UiPlace place{{0.5f, 1}, {firstSlot + i * (kKeySlot + 20), -450}, {kKeySlot, kKeySlot}};
    // Outline and fill share one place, so the key rises inside its outline. The fills are stored
    // in left-to-right order.
    Picture(view, "KeySlot" + std::to_string(i), place, KeyOutlineSprite().get());
    panel.keysFillImages.emplace_back(RisingFill(view, "Key" + std::to_string(i), place, GoldKeySprite().get()));
  }

  // Rounds up so that a part-filled last row counts: 6 chests in 3 columns give 8 / 3 = 2 rows, 7
  // give 9 / 3 = 3. The content check requires at least 1 column, which also keeps this division
  // valid.
  const int rows = (settings.chests + settings.columns - 1) / settings.columns;
  const glm::vec2 gridSize{settings.columns * kChestCell + (settings.columns - 1) * kChestSpacing,
                           rows * kChestCell + (rows - 1) * kChestSpacing};
  GameObject& grid = UiKit::Node(view, "Chests", {{0.5f, 0.5f}, {0, -110}, gridSize});
  auto& layout = grid.AddComponent<platform::GridLayoutGroup>();
  layout.cellSize = {kChestCell, kChestCell};
  layout.spacing = {kChestSpacing, kChestSpacing};
  layout.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = settings.columns;
  for (int i = 0; i < settings.chests; ++i) BuildChest(grid.transform(), i);
  grid.SetActive(false);  // shown once the keys have filled

  panel.claimExtraKeysBtn = UiKit::TextButton(view, "ExtraKeys", std::string(kVideoMark) + "+3 keys",
                                              {{0.5f, 0}, {0, 220}, {560, 160}}, UiPalette::kSuccess);
  panel.refuseBtn =
      UiKit::TextButton(view, "NoThanks", "No thanks", {{0.5f, 0}, {0, 75}, {420, 110}}, UiPalette::kSecondary);
  // Has the same place and size as the extra-keys button, so the two must not be visible together.
  panel.NextBtn = UiKit::TextButton(view, "Continue", "Continue", {{0.5f, 0}, {0, 220}, {560, 160}});
  // Must come after the last button: the hook waits for this call and needs the fields set above.
  deferred.Close(object);
  return panel;
}

SkinCompositePanel& BuildSkinPanel(GameObject& chainRoot) {
  GameObject& object = PanelRoot(chainRoot, "SkinPanel", kSkinPanelSize, "New skin");
  platform::DeferredAwake deferred(object.scene());
  auto& panel = object.AddComponent<SkinCompositePanel>();
  panel.duration = SkinPanelSettingsAsset().duration;
  platform::Transform& view = object.transform();
  const UiPlace picture{{0.5f, 0.5f}, {0, 160}, {520, 520}};
  panel.borderImage = Picture(view, "Outline", picture);
  // Neither the outline nor the fill has a sprite yet, since this builder is given no skin.
  panel.fillImage = RisingFill(view, "Fill", picture, nullptr);
  panel.rewardProgress = UiKit::Label(view, "Percent", "0%", {{0.5f, 0.5f}, {0, -200}, {400, 120}}, 96);
  panel.claimBtn = UiKit::TextButton(view, "Claim", std::string(kVideoMark) + "Claim",
                                     {{0.5f, 0}, {0, 230}, {560, 160}}, UiPalette::kSuccess);
  panel.refuseAwardBtn =
      UiKit::TextButton(view, "NoThanks", "No thanks", {{0.5f, 0}, {0, 80}, {420, 110}}, UiPalette::kSecondary);
  // Shares its place with the claim button, so these two must not be visible together either.
  panel.NextBtn = UiKit::TextButton(view, "Continue", "Continue", {{0.5f, 0}, {0, 230}, {560, 160}});
  deferred.Close(object);
  return panel;
}

}  // namespace vendaloo
