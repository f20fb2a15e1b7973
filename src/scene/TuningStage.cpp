/*
 * Builds the tuning panel, hidden at first, and the system that drives it. BuildPanel creates the
 * canvas and the tab changer, which is given the tab and tab button templates; BuildTuningStage
 * then passes that changer, the row template and the lists from the file to a
 * ParametersTuningSystem in the drawing state. The offered flag decides only whether the overlay
 * gets a button to open the panel, so it has to be set before the stage is built.
 */
#include "scene/TuningStage.h"

#include "framework/injection/InjectionsInstaller.h"
#include "framework/screens/CommonCanvasComponent.h"
#include "platform/Engine.h"
#include "platform/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiSprites.h"
#include "scene/SceneBuilding.h"
#include "scene/SceneParts.h"
#include "scene/TuningContent.h"
#include "scene/UiBuilding.h"
#include "tuning/ParametersTuningSystem.h"
#include "tuning/ScrollUIElement.h"
#include "tuning/TabsChanger.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::UiPalette;

// Shared by the whole process and read while the stage is built; changing it later does not add or
// remove a button that already stands.
bool offered = false;

constexpr int kTuningCanvasOrder = 30;  // above the overlay
constexpr float kTuningPanelWidth = 1000;
// Centred on the 1080 x 1920 reference screen, the card leaves 40 free at either side and 180
// above and below.
constexpr float kTuningPanelHeight = 1560;
constexpr float kRowHeight = 140;
const Color kScreenDim = Color(0, 0, 0, 0.55f);
const Color kCardColor = Color::FromBytes(32, 38, 62);

// One row: the value's text, a scrollbar and a reset button, all handed to the ScrollUIElement on
// the root. The row is 940 wide, the same as the content area that BuildPanel lays out.
const platform::Prefab& RegisterRowTemplate() {
  return platform::PrefabRegistry::Register("TuningRow", [](GameObject& root) {
    platform::RectTransform::Of(root).SetSize({kTuningPanelWidth - 60, kRowHeight});
    auto& row = root.AddComponent<ScrollUIElement>();
    platform::Transform& t = root.transform();
    // The text starts empty, as a template has no parameter to show yet.
    row.displayTxt =
        ui::AddText(ui::Placed("Value", t, {0, 1}, {10, 0}, {700, 60}), "", 42, ui::kTextColor, TextAnchor::MiddleLeft);
    GameObject& track = ui::Placed("Track", t, {0, 0}, {10, 15}, {720, 60});
    auto& trackImage = ui::AddImage(track, UiPalette::kTrack, platform::UiSprites::RoundedRect(30));
    trackImage.type = platform::ImageType::Sliced;
    auto& scrollbar = track.AddComponent<platform::Scrollbar>();
    scrollbar.size = 0.12f;
    GameObject& handle = ui::Stretched("Handle", track.transform());
    auto& handleImage = ui::AddImage(handle, UiPalette::kPrimary, platform::UiSprites::RoundedRect(30));
    handleImage.type = platform::ImageType::Sliced;
    scrollbar.handleRect = platform::RectTransform::Of(handle);
    scrollbar.targetGraphic = handleImage;
    // Starts the handle at the centre without telling listeners, so making a row does not count as
    // tuning it.
    scrollbar.SetValueWithoutNotify(ScrollUIElement::kCentre);
    row.Scrollbar = scrollbar;
    row.ResetBtn =
        platform::UiKit::TextButton(t, "Reset", "Reset", {{1, 0.5f}, {-10, -20}, {190, 96}}, UiPalette::kSecondary);
  });
}

// A tab's content: its rows go under the first child of its first child.
const platform::Prefab& RegisterTuningTabTemplate() {
  return platform::PrefabRegistry::Register("TuningTab", [](GameObject& root) {
    platform::RectTransform::Of(root).StretchToParent();
    // The rows are found by child position, so an object created ahead of Viewport or Rows under
    // the same parent would be taken in its place.
    GameObject& viewport = ui::Stretched("Viewport", root.transform());
    GameObject& rows = ui::Stretched("Rows", viewport.transform());
    auto& column = rows.AddComponent<platform::VerticalLayoutGroup>();
    column.spacing = 14;
    column.childAlignment = TextAnchor::UpperCenter;
  });
}

const platform::Prefab& RegisterChooseTabTemplate() {
  return platform::PrefabRegistry::Register("TuningTabButton", [](GameObject& root) {
    // Three buttons with their gaps of 16 take 932 of the 960 units the chooser is wide; a fourth
    // would run past it.
    platform::RectTransform::Of(root).SetSize({300, 100});
    ui::AddImage(root, UiPalette::kSecondary, platform::UiSprites::RoundedRect(28)).type = platform::ImageType::Sliced;
    // The image has to be added first, as the button looks it up here for its target graphic.
    root.AddComponent<platform::Button>().targetGraphic = root.GetComponent<platform::Image>();
    ui::AddText(ui::Stretched("Label", root.transform()), "", 40, ui::kTextColor, TextAnchor::MiddleCenter);
  });
}

// Returns the panel, which is the object to show and hide, and gives back the tab changer on it
// through tabs. The canvas itself stays active.
GameObject& BuildPanel(TabsChanger*& tabs) {
  GameObject& canvas = platform::CreateGameObject("TuningCanvas");
  canvas.AddComponent<platform::Canvas>().sortingOrder = kTuningCanvasOrder;
  // The panel dims the game behind it and keeps the pointer from it.
  GameObject& panel = ui::Stretched("TuningPanel", canvas.transform());
  ui::AddImage(panel, kScreenDim);
  GameObject& card =
      ui::Placed("Card", panel.transform(), {0.5f, 0.5f}, {0, 0}, {kTuningPanelWidth, kTuningPanelHeight});
  platform::UiKit::Panel(card.transform(), "Backdrop", {{0.5f, 0.5f}, {0, 0}, {kTuningPanelWidth, kTuningPanelHeight}},
                         kCardColor);
  platform::UiKit::Label(card.transform(), "Title", "Tuning", {{0.5f, 1}, {0, -40}, {600, 100}}, 64);
  GameObject& chooser = ui::Placed("Tabs", card.transform(), {0.5f, 1}, {0, -160}, {kTuningPanelWidth - 40, 110});
  auto& row = chooser.AddComponent<platform::HorizontalLayoutGroup>();
  row.spacing = 16;
  row.childAlignment = TextAnchor::MiddleCenter;
  // Starts 300 below the card's top to clear the title and tabs; the height gives up 330, which
  // keeps 30 free at the bottom.
  GameObject& content =
      ui::Placed("Content", card.transform(), {0.5f, 1}, {0, -300}, {kTuningPanelWidth - 60, kTuningPanelHeight - 330});
  // The changer sits on the panel and not on the canvas, so it is switched on and off together
  // with the panel.
  auto& changer = panel.AddComponent<TabsChanger>();
  changer.tabsParent = content.transform();
  changer.tabsChooseParent = chooser.transform();
  changer.TabPrefab = &RegisterTuningTabTemplate();
  changer.chooseTabPrefab = &RegisterChooseTabTemplate();
  tabs = &changer;
  platform::Button& close =
      platform::UiKit::TextButton(card.transform(), "Close", "X", {{1, 1}, {-30, -30}, {110, 110}}, UiPalette::kDanger);
  // The listener holds a Ref and tests it before use, because the button's callback may run when
  // the panel no longer exists.
  const platform::Ref<GameObject> shown(panel);
  close.onClick.AddListener(panel, [shown] {
    if (shown) shown->SetActive(false);
  });
  // Hidden last, after the children and the changer are in place.
  panel.SetActive(false);
  return panel;
}

// The button toggles: a press shows a hidden panel and hides a shown one. It reads the panel's own
// active state, so it stays right after the panel was closed with its X.
void OfferPanel(tovarn::CommonCanvasComponent& overlay, GameObject& panel) {
  platform::Button& open = platform::UiKit::TextButton(overlay.transform(), "Tuning", "Tuning",
                                                       {{1, 1}, {-150, -720}, {240, 100}}, UiPalette::kSecondary);
  const platform::Ref<GameObject> shown(panel);
  open.onClick.AddListener(open, [shown] {
    if (shown) shown->SetActive(!shown->activeSelf());
  });
}

}  // namespace

void SetTuningPanelOffered(bool value) { offered = value; }
bool TuningPanelOffered() { return offered; }

// Needs the drawing state and the injections installer to be there already, and the overlay too
// when the panel is offered. The system is added to the installer's extra injections as the last
// step, once its fields are set.
ParametersTuningSystem& BuildTuningStage(const SceneParts& scene) {
  TabsChanger* tabs = nullptr;
  GameObject& panel = BuildPanel(tabs);
  if (offered) OfferPanel(*scene.screens.overlay, panel);
  auto& tuning = AddSystem<ParametersTuningSystem>(*scene.states.drawing);
  // If the file cannot be used the lists are empty, and the panel and system are built all the
  // same.
  TuningLists lists = LoadTuningLists();
  tuning.inGameIntParameters = std::move(lists.ints);
  tuning.inGameFloatParameters = std::move(lists.floats);
  tuning.scrollPrefab = &RegisterRowTemplate();
  // BuildPanel has set the pointer by now; the null above is just its starting value.
  tuning.tabsChanger = platform::Ref<TabsChanger>(tabs);
  scene.installers.injections->additionalInjectionsMono.emplace_back(tuning);
  return tuning;
}

}  // namespace vendaloo
