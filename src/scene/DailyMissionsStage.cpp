/*
 * Builds the daily missions' part of the scene in code and hands the pieces to the classes that
 * run them. ConfigureDailyMissions is the entry: it lays out the missions screen and the drawing
 * screen's button, copies the content file's numbers into the system, then registers the two row
 * templates and gives the system their addresses. The builders create objects and store them in
 * fields of the screens and rows; what a button does when pressed is not decided here. Both
 * screens must exist before the call, since their views are the parents of what is laid out.
 */
#include "scene/DailyMissionsStage.h"

#include <stdexcept>

#include "daily/DailyMissionsSystem.h"
#include "daily/MainMissionUIObject.h"
#include "daily/MissionUIObject.h"
#include "framework/screens/DailyMissionsUIScreen.h"
#include "framework/screens/DrawingUIScreen.h"
#include "platform/Engine.h"
#include "platform/Prefab.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiSprites.h"
#include "scene/DailyMissionsContent.h"
#include "scene/DrawingSprites.h"
#include "scene/Sprites.h"
#include "scene/UiBuilding.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::UiKit;
using platform::UiPalette;

// Shared by the row template and the column that holds the rows, so a taller row also means moving
// what BuildMissionsScreen places below that column.
constexpr float kRowWidth = 940;
constexpr float kRowHeight = 240;
const Color kRowColor = Color::FromBytes(236, 241, 250);
const Color kShine = Color::FromBytes(255, 214, 64);

// Takes a UiKit label and overrides its effect and alignment for text on the rows' light backs.
// Text that should keep the kit's own look, such as the screen title, calls UiKit::Label directly.
platform::Text& DarkLabel(platform::Transform& parent, const std::string& name, const std::string& text,
                          const platform::UiPlace& place, int size, TextAnchor anchor = TextAnchor::MiddleLeft) {
  platform::Text& label = UiKit::Label(parent, name, text, place, size, UiPalette::kTextDark);
  label.effect = platform::TextEffect::None;
  label.alignment = anchor;
  return label;
}

// The tick is drawn at 0.7 of the circle, so 91 units across in a 130 unit marker. The marker is
// returned switched off and its user has to activate it; its two images let taps through.
GameObject& ClaimedMarker(platform::Transform& parent, glm::vec2 anchor, glm::vec2 position, float size) {
  GameObject& marker = ui::Placed("Claimed", parent, anchor, position, {size, size});
  ui::AddImage(marker, UiPalette::kSuccess, &CircleSprite()).raycastTarget = false;
  ui::AddImage(ui::Placed("Tick", marker.transform(), {0.5f, 0.5f}, {0, 0}, {size * 0.7f, size * 0.7f}), Color::White(),
               &TickSprite())
      .raycastTarget = false;
  marker.SetActive(false);
  return marker;
}

const platform::Prefab& RegisterMissionRow() {
  return platform::PrefabRegistry::Register("MissionRow", [](GameObject& root) {
    platform::RectTransform::Of(root).SetSize({kRowWidth, kRowHeight});
    platform::Transform& t = root.transform();
    auto& back = ui::AddImage(root, kRowColor, platform::UiSprites::RoundedRect(36));
    // Sliced drawing keeps the rounded corners at their own size while the middle stretches to the
    // row's 940 by 240.
    back.type = platform::ImageType::Sliced;
    back.raycastTarget = false;
    auto& row = root.AddComponent<MissionUIObject>();
    // Widgets put their pivot, the anchoring corner, at their position; the title's heights are
    // the row's own (up with a bar, centred without).
    row._missionTitle = DarkLabel(t, "Title", "", {{0, 1}, {40, -55}, {600, 64}}, 46);
    // The bar spans x 40 to 480 and the progress text starts at 500, so a wider bar needs the text
    // moved too.
    row._progressBar = UiKit::Bar(t, "Progress", {{0, 1}, {40, -132}, {440, 30}}, UiPalette::kSuccess, false);
    row._progressText = DarkLabel(t, "ProgressText", "", {{0, 1}, {500, -122}, {120, 50}}, 38);
    GameObject& reward = ui::Placed("Reward", t, {0, 0}, {40, 18}, {300, 56});
    ui::AddImage(ui::Placed("Coin", reward.transform(), {0, 0.5f}, {0, 0}, {48, 48}), ui::kCoinColor, &CircleSprite())
        .raycastTarget = false;
    row._missionReward = DarkLabel(reward.transform(), "Amount", "+0", {{0, 0.5f}, {62, 0}, {230, 56}}, 42);
    // Claim hangs 24 below the top edge and Skip stands 24 above the bottom. At 92 tall each they
    // use 232 of the row's 240 units, which leaves 8 between them, so neither can grow without
    // overlapping the other.
    row._claimButton = UiKit::TextButton(t, "Claim", "CLAIM", {{1, 1}, {-30, -24}, {240, 92}}, UiPalette::kSuccess);
    row._skipButton = UiKit::TextButton(t, "Skip", "SKIP \u25B6", {{1, 0}, {-30, 24}, {240, 92}});
    row.claimedObject = ClaimedMarker(t, {1, 0.5f}, {-90, 0}, 130);
  });
}

const platform::Prefab& RegisterMainMissionRow() {
  return platform::PrefabRegistry::Register("MainMissionRow", [](GameObject& root) {
    platform::RectTransform::Of(root).SetSize({kRowWidth, 250});
    platform::Transform& t = root.transform();
    auto& back = ui::AddImage(root, Color::FromBytes(255, 236, 170), platform::UiSprites::RoundedRect(36));
    back.type = platform::ImageType::Sliced;
    back.raycastTarget = false;
    auto& row = root.AddComponent<MainMissionUIObject>();
    GameObject& frame = ui::Placed("IconFrame", t, {0, 0.5f}, {30, 0}, {200, 200});
    ui::AddImage(frame, Color::White(), &CircleSprite()).raycastTarget = false;
    auto& icon = ui::AddImage(ui::Placed("Icon", frame.transform(), {0.5f, 0.5f}, {0, 0}, {170, 170}), Color::White());
    icon.raycastTarget = false;
    row._icon = icon;
    row._completeText = DarkLabel(t, "Complete", "Complete every mission", {{0, 1}, {260, -50}, {640, 64}}, 44);
    row._progressBar = UiKit::Bar(t, "Progress", {{0, 1}, {260, -140}, {500, 40}}, UiPalette::kPrimary, false);
    // Anchored to the right edge, unlike the bar: its box runs from x 780 to 910 in the 940 wide
    // row, 20 past the bar's end at 760.
    row._progressText = DarkLabel(t, "ProgressText", "", {{1, 1}, {-30, -134}, {130, 50}}, 40, TextAnchor::MiddleRight);
    // The note is the single switch for the claimed look. Its marker is turned on here because the
    // note itself starts hidden, so activating the note shows the text and the tick together.
    GameObject& claimed = ui::Placed("ClaimedNote", t, {0, 0.5f}, {260, 0}, {640, 200});
    DarkLabel(claimed.transform(), "Text", "Prize claimed", {{0, 0.5f}, {140, 0}, {480, 80}}, 52);
    ClaimedMarker(claimed.transform(), {0, 0.5f}, {0, 0}, 110).SetActive(true);
    claimed.SetActive(false);
    row._claimedObj = claimed;
  });
}

void BuildMissionsScreen(tovarn::DailyMissionsUIScreen& screen) {
  platform::Transform& view = screen.screen->transform();
  // A dark veil over the drawing screen takes the taps meant for what lies beneath.
  GameObject& veil = ui::Stretched("Veil", view);
  ui::AddImage(veil, Color(0.05f, 0.06f, 0.12f, 0.7f));
  GameObject& panel = UiKit::Panel(view, "Panel", {{0.5f, 0.5f}, {0, -40}, {1020, 1500}}).gameObject();
  platform::Transform& p = panel.transform();
  UiKit::Label(p, "Title", "DAILY MISSIONS", {{0.5f, 1}, {0, -50}, {900, 110}}, 78, UiPalette::kPrimary);
  GameObject& timer = ui::Placed("Timer", p, {0.5f, 1}, {0, -170}, {420, 70});
  ui::AddImage(timer, UiPalette::kTrack, platform::UiSprites::RoundedRect(30)).raycastTarget = false;
  screen.timerText = UiKit::Label(timer.transform(), "Text", "00:00:00", {{0.5f, 0.5f}, {0, 0}, {400, 64}}, 46);
  // Sized for three rows with two gaps: 3 * 240 + 2 * 24 = 768. Starting 270 below the panel's top
  // it ends at 1038, just above the main mission at 1040, so room for a fourth row means moving
  // everything underneath.
  GameObject& missions = ui::Placed("Missions", p, {0.5f, 1}, {0, -270}, {kRowWidth, 3 * kRowHeight + 2 * 24});
  auto& column = missions.AddComponent<platform::VerticalLayoutGroup>();
  column.spacing = 24;
  screen.missionsParent = missions.transform();
  GameObject& main = ui::Placed("MainMission", p, {0.5f, 1}, {0, -1040}, {kRowWidth, 250});
  main.AddComponent<platform::VerticalLayoutGroup>();  // lays the row into the parent's rectangle
  screen.mainMissionsParent = main.transform();
  // The two bottom buttons are 420 wide and centred 230 either side of the middle, which leaves a
  // gap of 40 between them. Their tops lie 180 above the panel's bottom edge, 30 below the main
  // mission row.
  screen.resetMissionsButton =
      UiKit::TextButton(p, "Reset", "NEW SET \u25B6", {{0.5f, 0}, {-230, 40}, {420, 140}}, UiPalette::kSecondary);
  screen.closeButton = UiKit::TextButton(p, "Close", "CLOSE", {{0.5f, 0}, {230, 40}, {420, 140}}, UiPalette::kPrimary);
}

// The drawing screen's entry: under the shop button, with a marker for a claimable mission.
void BuildMissionsButton(tovarn::DrawingUIScreen& drawing) {
  platform::Transform& view = drawing.screen->transform();
  GameObject& background = ui::Placed("DailyMissionsButton", view, {1, 1}, {-40, -665}, {170, 170});
  // This image stays a raycast target because the button on the same object needs something to be
  // hit. The icon and the badge's disc are not targets, so they do not take a tap away from it.
  ui::AddImage(background, UiPalette::kSecondary, platform::UiSprites::RoundedRect(40));
  drawing._dailyMissionsButton = background.AddComponent<platform::Button>();
  GameObject& icon = ui::Placed("Icon", background.transform(), {0.5f, 0.5f}, {0, 4}, {104, 104});
  ui::AddImage(icon, Color::White(), &TickSprite()).raycastTarget = false;
  GameObject& badge = ui::Placed("Notification", background.transform(), {1, 1}, {14, 14}, {56, 56});
  ui::AddImage(badge, UiPalette::kDanger, &CircleSprite()).raycastTarget = false;
  ui::AddText(ui::Stretched("Mark", badge.transform()), "!", 42, Color::White(), TextAnchor::MiddleCenter);
  badge.SetActive(false);
  drawing._dailyMissionsNotification = badge;
}

}  // namespace

void ConfigureDailyMissions(DailyMissionsSystem& system, const ScreensParts& screens) {
  // Tested before anything is laid out, so a missing screen does not leave the other one half
  // built.
  if (!screens.dailyMissions || !screens.drawing) throw std::logic_error("The daily missions need their screens");
  BuildMissionsScreen(*screens.dailyMissions);
  BuildMissionsButton(*screens.drawing);
  const DailyMissionsFile& file = DailyMissionsFileAsset();
  system.missionConfig = DailyMissionConfigAsset();
  system.checkMissionsLevel = file.checkMissionsLevel;
  system.maxMissionsCount = file.maxMissionsCount;
  system.rewardCurrencyCount = file.rewardCurrencyCount;
  system.hoursMissionsDelay = file.hoursMissionsDelay;
  // The system keeps only the address, so the registered template has to outlive it.
  system.missionPrefab = &RegisterMissionRow();
  system.mainMissionPrefab = &RegisterMainMissionRow();
  // Created on the first call and shared by later ones, so configuring again does not make a
  // second material.
  static const auto shine = std::make_shared<platform::Material>(platform::Shaders::kUnlit, kShine);
  system.shiningMat = shine;
}

}  // namespace vendaloo
