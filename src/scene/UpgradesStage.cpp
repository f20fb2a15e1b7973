/*
 * Builds the row of upgrade buttons on the drawing screen, with a particle burst per feedback
 * entry and the two systems that use them. The upgrades file goes through ReadUpgradesContent,
 * which the start-up check shares; LoadUpgradesContent turns a failure into a logged error and
 * empty content, so the scene still gets built. BuildUpgradesStage creates the buttons first,
 * because the stats adapter is given the screen's finished list of them.
 */
#include "scene/UpgradesStage.h"

#include <set>

#include "framework/injection/InjectionsInstaller.h"
#include "framework/screens/DrawingUIScreen.h"
#include "model/ArenaLayout.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiSprites.h"
#include "scene/ContentChecker.h"
#include "scene/SceneBuilding.h"
#include "scene/SceneParts.h"
#include "scene/Sprites.h"
#include "scene/UiBuilding.h"
#include "scene/UpgradeSprites.h"
#include "upgrades/PlayerStatsAdapter.h"
#include "upgrades/Upgrade.h"
#include "upgrades/UpgradeDataInserterSystem.h"
#include "upgrades/UpgradeObject.h"
#include "upgrades/UpgradeUI.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::UiPalette;

constexpr glm::vec2 kButtonSize{240, 330};
// A button and its gap take 260, so four buttons span 1020 of the row's 1080 and a fifth would not
// fit.
constexpr float kButtonGap = 20;
constexpr float kRowBottom = 60;
const Color kButtonColor = Color::FromBytes(246, 248, 253);
const Color kIconColor = Color::FromBytes(64, 156, 255);
const Color kPlateColor = Color::FromBytes(38, 46, 74);
const Color kVideoColor = Color::FromBytes(150, 92, 230);
// The burst's place: around the character's chest, in front of the fighter.
constexpr glm::vec3 kBurstOffset{0, 0.2f, -0.6f};

// Used for the error text alone; it has to list the same names that IsUpgradeIconName accepts.
std::string IconNames() { return "heart, drop, bullets, fist"; }

// Reads one upgrade. The start price comes from the caller because all upgrades share it, while
// the price step and the stats multiplier are the entry's own.
std::shared_ptr<UpgradeObject> ReadDefinition(const ContentNode& entry, int startPrice) {
  auto definition = std::make_shared<UpgradeObject>();
  definition->displayName = entry.At("displayName").String();
  definition->key = entry.At("key").String();
  // The key ties the upgrade to its feedback entry and also names its objects, so it may not be
  // empty.
  if (definition->key.empty()) entry.At("key").Fail("an upgrade needs a key");
  const ContentNode icon = entry.At("icon");
  // Checked before the sprite is fetched, because UpgradeIconSprite returns null for a name it
  // does not know.
  if (!IsUpgradeIconName(icon.String())) icon.Fail("no icon \"" + icon.String() + "\"; one of " + IconNames());
  definition->icon = UpgradeIconSprite(icon.String());
  definition->statsMultPerLevel = entry.At("statsMultPerLevel").Number();
  if (definition->statsMultPerLevel < 0) entry.At("statsMultPerLevel").Fail("must not be below 0");
  definition->priceAddPerLevel = entry.At("priceAddPerLevel").Integer();
  // A price below 0 would pay the player for buying.
  if (definition->priceAddPerLevel < 0) entry.At("priceAddPerLevel").Fail("must not be below 0");
  definition->startPrice = startPrice;
  definition->name = definition->key;
  return definition;
}

}  // namespace

// Checks the whole file and throws at the first problem. Keys must be unique among the upgrades
// and among the feedback entries, and an upgrade without feedback is refused. A feedback entry
// whose key belongs to no upgrade passes.
UpgradesContent ReadUpgradesContent(const ContentNode& root) {
  UpgradesContent content;
  const ContentNode every = root.At("rewardedEveryLevels");
  content.rewardedEveryLevels = every.Integer();
  if (content.rewardedEveryLevels < 1)
    every.Fail("must be 1 or more, is " + std::to_string(content.rewardedEveryLevels));
  const ContentNode start = root.At("startPrice");
  if (start.Integer() < 0) start.Fail("must not be below 0");
  std::set<std::string> keys;
  const ContentNode upgrades = root.At("upgrades");
  for (const ContentNode& entry : upgrades.Items()) {
    auto definition = ReadDefinition(entry, start.Integer());
    // The key is copied into the set before the definition is moved into the list on the next
    // line.
    if (!keys.insert(definition->key).second) entry.At("key").Fail("the key \"" + definition->key + "\" is repeated");
    content.definitions.push_back(std::move(definition));
  }
  // Content that was read successfully therefore has at least one button.
  if (content.definitions.empty()) upgrades.Fail("no upgrade buttons");
  std::set<std::string> withFeedback;
  for (const ContentNode& entry : root.At("feedback").Items()) {
    UpgradesContent::Feedback feedback{entry.At("key").String(), entry.At("particles").Integer()};
    // Zero is allowed and gives a burst without particles.
    if (feedback.particles < 0) entry.At("particles").Fail("must not be below 0");
    if (!withFeedback.insert(feedback.key).second) entry.At("key").Fail("the key \"" + feedback.key + "\" is repeated");
    content.feedback.push_back(std::move(feedback));
  }
  // The entries are fetched again to have a place to report. Each one gave one definition, in
  // order, so index i is the same upgrade in both lists.
  const std::vector<ContentNode> entries = upgrades.Items();
  for (size_t i = 0; i < content.definitions.size(); ++i)
    if (!withFeedback.contains(content.definitions[i]->key))
      entries[i].At("key").Fail("the upgrade \"" + content.definitions[i]->key + "\" has no feedback entry");
  return content;
}

void RegisterUpgradesContent() {
  RegisterContentFile(kUpgradesFile, [](const ContentNode& root) { (void)ReadUpgradesContent(root); });
}

namespace {

// The default content has no definitions and no feedback, so the stage built from it has an empty
// row but still both systems.
UpgradesContent LoadUpgradesContent() {
  const auto text = platform::Resources::ReadText(kUpgradesFile);
  if (!text) {
    platform::Log::Error(std::string("Cannot read ") + kUpgradesFile + "; no upgrades are offered");
    return {};
  }
  try {
    const platform::json::Json json = platform::json::Json::parse(*text);
    return ReadUpgradesContent(ContentNode(json, ""));
  } catch (const std::exception& error) {
    platform::Log::Error(std::string(kUpgradesFile) + ": " + error.what() + "; no upgrades are offered");
    return {};
  }
}

// A text with no words yet, hung from the middle of the parent's top edge; a negative y moves it
// down.
platform::Text& Label(platform::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                      int fontSize, Color colour) {
  return ui::AddText(ui::Placed(name, parent, {0.5f, 1}, position, size), "", fontSize, colour,
                     TextAnchor::MiddleCenter);
}

// One button: icon, name and level over a plate that shows the price beside a coin, or the
// video badge.
Upgrade& BuildButton(platform::Transform& row, const std::shared_ptr<UpgradeObject>& definition, float x,
                     int rewardedEveryLevels) {
  // The root hangs from the bottom middle of the row, so x counts from the row's centre.
  GameObject& root = ui::Placed("Upgrade_" + definition->key, row, {0.5f, 0}, {x, 0}, kButtonSize);
  platform::Transform& t = root.transform();
  auto& background = ui::AddImage(root, kButtonColor, platform::UiSprites::RoundedRect(36));
  background.type = platform::ImageType::Sliced;
  auto& icon = ui::AddImage(ui::Placed("Icon", t, {0.5f, 1}, {0, -20}, {110, 110}), kIconColor, definition->icon);
  icon.raycastTarget = false;
  // The name, level and price texts start empty and are passed on to the UpgradeUI below.
  platform::Text& name = Label(t, "Name", {0, -135}, {230, 50}, 34, UiPalette::kTextDark);
  platform::Text& level = Label(t, "Level", {0, -180}, {230, 44}, 32, Color::FromBytes(110, 118, 140));

  GameObject& coins = ui::Placed("CoinPlate", t, {0.5f, 0}, {0, 16}, {210, 90});
  auto& plate = ui::AddImage(coins, kPlateColor, platform::UiSprites::RoundedRect(28));
  plate.type = platform::ImageType::Sliced;
  // The plate is what can be pressed to buy; the button's background has no Button of its own.
  auto& buy = coins.AddComponent<platform::Button>();
  buy.targetGraphic = plate;
  // The coin ignores the pointer, so a press on it still reaches the plate behind it.
  ui::AddImage(ui::Placed("Coin", coins.transform(), {0, 0.5f}, {14, 0}, {56, 56}), ui::kCoinColor, &CircleSprite())
      .raycastTarget = false;
  platform::Text& price = ui::AddText(ui::Placed("Price", coins.transform(), {1, 0.5f}, {-14, 0}, {130, 80}), "", 40,
                                      Color::White(), TextAnchor::MiddleRight);

  // Same anchor, position and size as the coin plate: the two take turns in one place and are not
  // meant to show together.
  GameObject& video = ui::Placed("VideoBadge", t, {0.5f, 0}, {0, 16}, {210, 90});
  auto& badge = ui::AddImage(video, kVideoColor, platform::UiSprites::RoundedRect(28));
  badge.type = platform::ImageType::Sliced;
  auto& watch = video.AddComponent<platform::Button>();
  watch.targetGraphic = badge;
  ui::AddImage(ui::Placed("Play", video.transform(), {0, 0.5f}, {12, 0}, {78, 78}), Color::White(), &VideoBadgeSprite())
      .raycastTarget = false;
  ui::AddText(ui::Placed("Free", video.transform(), {1, 0.5f}, {-14, 0}, {110, 80}), "FREE", 36, Color::White(),
              TextAnchor::MiddleRight);
  // Off from the start, so a new button shows its price.
  video.SetActive(false);

  auto& view = AddConfigured<UpgradeUI>(root, [&](UpgradeUI& ui) {
    ui.buyBtn = buy;
    ui.rewardedBtn = watch;
    ui.imageIcon = icon;
    ui.currensyBackGround = plate;
    ui.priceText = price;
    ui.levelText = level;
    ui.nameText = name;
    ui.rewardedPanel = video;
    ui.currencyPanel = coins;
    // Both sprites have the plate's own corner radius of 28, so swapping one for the other leaves
    // the plate's outline as it is.
    ui.hasMoneySprite = platform::UiSprites::RoundedRect(28);
    ui.notEnoughMoneySprite = platform::UiSprites::RoundedRect(28);
  });
  // Added after the view it refers to. Its fields are set once it is already on the object, so
  // Upgrade must not need them at the moment it is added.
  auto& upgrade = root.AddComponent<Upgrade>();
  upgrade.upgradeObject = definition;
  upgrade.upgradeUI = view;
  upgrade.rewardedEveryLevels = rewardedEveryLevels;
  return upgrade;
}

// A one-shot effect that stays silent until something plays it. The key just names the object; the
// bursts for different keys look alike apart from their particle count.
platform::ParticleSystem& BuildBurst(const std::string& key, int particles) {
  GameObject& object = platform::CreateGameObject("UpgradeBurst_" + key);
  // Set in world space on an object without a parent, so the burst stays at the spawn point if the
  // fighter moves.
  object.transform().SetPosition(kPlayerSpawnPoint + kBurstOffset);
  auto& burst = object.AddComponent<platform::ParticleSystem>();
  burst.loop = false;
  burst.playOnAwake = false;
  burst.duration = 0.5f;
  // Particles live longer than the 0.5 the system runs, so they fade out after it ends. At speed
  // 3.5 one travels about 2.45 units in its life, leaving gravity aside.
  burst.startLifetime = 0.7f;
  burst.startSpeed = 3.5f;
  burst.startSize = 0.22f;
  burst.endSize = 0.2f;
  burst.gravityModifier = 0.3f;
  burst.startColor = UiPalette::kPrimary;
  burst.shape = platform::ParticleShape::Sphere;
  burst.shapeRadius = 0.25f;
  // With no steady rate, the single burst at time 0 releases all the particles at once.
  burst.rateOverTime = 0;
  burst.bursts = {{0, particles}};
  return burst;
}

}  // namespace

// Needs the drawing screen with its view, the drawing state and the injections installer to be
// built already, as they are used here without a test.
void BuildUpgradesStage(const SceneParts& scene) {
  const UpgradesContent content = LoadUpgradesContent();
  tovarn::DrawingUIScreen* screen = scene.screens.drawing.Get();
  tovarn::GameStateSetuper& state = *scene.states.drawing;
  platform::Transform& view = screen->screen->transform();
  GameObject& row = ui::Placed("Upgrades", view, {0.5f, 0}, {0, kRowBottom}, {1080, kButtonSize.y});
  const float count = static_cast<float>(content.definitions.size());
  for (size_t i = 0; i < content.definitions.size(); ++i) {
    // Centres the buttons around 0: four of them stand at -390, -130, 130 and 390, and a single
    // one at 0. The count is a float so that an even number gives the half steps.
    const float x = (static_cast<float>(i) - (count - 1) / 2) * (kButtonSize.x + kButtonGap);
    screen->Upgrades.emplace_back(BuildButton(row.transform(), content.definitions[i], x, content.rewardedEveryLevels));
  }

  auto& inserter = AddSystem<UpgradeDataInserterSystem>(state);
  // Gives the inserter one container per feedback entry, holding that entry's key and its burst,
  // so the effect can be matched to an upgrade by key.
  for (const auto& feedback : content.feedback) {
    UpgradeVisualFeedbackContainer container;
    container.key = feedback.key;
    container.Particles.emplace_back(BuildBurst(feedback.key, feedback.particles));
    inserter.visFeedBack.push_back(std::move(container));
  }
  auto& stats = AddSystem<PlayerStatsAdapter>(state);
  // Taken after the loop above has filled the list; assigned earlier, it would lack the buttons.
  stats.upgrades = screen->Upgrades;
  scene.installers.injections->additionalInjectionsMono.emplace_back(stats);
}

}  // namespace vendaloo
