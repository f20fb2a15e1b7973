/*
 * Sets up the level's share of a run in two passes: BuildLevelLoaders adds the systems that need
 * the themes and the enemy list, and BuildLevelViews makes the widgets and then the systems that
 * are handed them. Both passes take their values from LevelSettingsOfRun and meet at
 * kSpawnEnemyPoint, where the enemy's spawn object stands and which the preview camera is placed
 * in front of. The preview's picture is a texture shared by that camera, which draws into it, and
 * ShowingEnemieSystem. The emoji alone belongs to the Result state.
 */
#include "scene/LevelStage.h"

#include <string>
#include <vector>

#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/GameStateSetuper.h"
#include "levels/LevelProgressPanel.h"
#include "levels/LevelProgressSystem.h"
#include "levels/LoadEnemieSystem.h"
#include "levels/LoadEnvironmentSystem.h"
#include "levels/PlayersNames.h"
#include "levels/ShowEnemieEmojiSystem.h"
#include "levels/ShowingEnemieSystem.h"
#include "model/ArenaLayout.h"
#include "platform/Engine.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "scene/EmojiSprites.h"
#include "scene/EnemyTemplates.h"
#include "scene/Layers.h"
#include "scene/LevelContent.h"
#include "scene/SceneBuilding.h"
#include "scene/Sprites.h"
#include "scene/ThemeTemplates.h"
#include "scene/UiBuilding.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;

// Measured from centre to centre: 86 leaves a gap of 24 between two ordinary cells of 62, and 16
// between the last of them and the boss cell of 78 (86 - 31 - 39). A larger cell needs a larger
// spacing.
constexpr float kCellSpacing = 86;
constexpr float kCellSize = 62;
constexpr float kBossCellSize = 78;
// The texture and the widget that shows it are both square, so the picture isn't stretched; change
// the proportions of one only together with the other.
constexpr int kPreviewPixels = 256;
constexpr float kPreviewSize = 170;
const Color kCellOpen = Color::FromBytes(255, 255, 255, 200);
const Color kCellDone = platform::UiPalette::kSuccess;
const Color kBossCell = platform::UiPalette::kDanger;

// Builds the cells from left to right, so the index in panel.cells is the level's place in the
// loop. The cell count is the constant kProgressCells and not the loopCount of the settings, so
// the two have to agree if each level is to have its cell.
LevelProgressPanel& BuildProgressPanel(platform::Transform& view) {
  // Between the restart button and the money, in the top band.
  GameObject& root = ui::Placed("LevelProgress", view, {0.5f, 1}, {-50, -50}, {kCellSpacing * kProgressCells, 140});
  auto& panel = root.AddComponent<LevelProgressPanel>();
  for (int i = 0; i < kProgressCells; ++i) {
    const bool boss = i == kProgressCells - 1;
    const float size = boss ? kBossCellSize : kCellSize;
    // Centres the row on the panel: with five cells the offsets run -172, -86, 0, 86, 172.
    // Dividing by 2.0f rather than 2 keeps the half step that an even number of cells would need.
    const float x = (i - (kProgressCells - 1) / 2.0f) * kCellSpacing;
    GameObject& cell = ui::Placed("Cell" + std::to_string(i), root.transform(), {0.5f, 0.5f}, {x, -20}, {size, size});
    ui::AddImage(cell, boss ? kBossCell : kCellOpen, &CircleSprite()).raycastTarget = false;
    GameObject& filled = ui::Stretched("Filled", cell.transform());
    ui::AddImage(filled, kCellDone, &CircleSprite()).raycastTarget = false;
    GameObject& label = ui::Stretched("Text", cell.transform());
    ui::AddText(label, std::to_string(i + 1), 36, platform::UiPalette::kTextDark, platform::TextAnchor::MiddleCenter);
    GameObject& mark = ui::Stretched("Mark", cell.transform());
    // The last cell alone gets the skull. The mark isn't handed to the panel, so it stays as it is
    // set here.
    ui::AddText(mark, boss ? "\u2620" : "", 44, Color::White(), platform::TextAnchor::MiddleCenter);
    // The Text is looked up on the label, so AddText must have run on it before this line.
    panel.cells.push_back({label.GetComponent<platform::Text>(), filled});
  }
  // Above the cells; SetLevels moves it over the level being played.
  GameObject& arrow = ui::Placed("Arrow", root.transform(), {0.5f, 0.5f}, {0, 36}, {80, 60});
  ui::AddText(arrow, "\u25BC", 40, platform::UiPalette::kPrimary, platform::TextAnchor::MiddleCenter);
  panel.arrow = arrow.transform();
  return panel;
}

// Under the hint at the left edge, clear of the blueprints' rings and the shop button: the name,
// then the picture.
void BuildEnemyPreview(tovarn::DrawingUIScreen& screen, platform::Transform& view) {
  // The name takes the 50 units below -462 and the frame follows at -512. The frame is 182 wide
  // and starts at 40, so its middle is at 131, half of the name's width of 262. Moving one of them
  // means moving the other.
  GameObject& name = ui::Placed("EnemyName", view, {0, 1}, {0, -462}, {262, 50});
  platform::Text& text = ui::AddText(name, "", 40, platform::UiPalette::kTextDark, platform::TextAnchor::MiddleCenter);
  text.effect = platform::TextEffect::Outline;
  text.effectColor = Color::White();
  screen._botText = text;
  // The frame is 12 larger than the picture centred in it, which leaves a border of 6 on each
  // side.
  GameObject& frame = ui::Placed("EnemyPreview", view, {0, 1}, {40, -512}, {kPreviewSize + 12, kPreviewSize + 12});
  ui::AddImage(frame, platform::UiPalette::kPanel, &RoundedRectSprite()).raycastTarget = false;
  GameObject& picture = ui::Placed("Picture", frame.transform(), {0.5f, 0.5f}, {0, 0}, {kPreviewSize, kPreviewSize});
  auto& image = picture.AddComponent<platform::RawImage>();
  image.raycastTarget = false;
  screen._enemieRawImage = image;
  picture.SetActive(false);  // shown once the enemy is there
}

// A second camera frames the enemy into the preview's picture; it sees no drawing paper.
platform::Camera& BuildPreviewCamera(const std::shared_ptr<platform::Texture>& picture) {
  GameObject& object = platform::CreateGameObject("PreviewCamera");
  object.transform().SetPosition(kSpawnEnemyPoint + glm::vec3(0, 0, -10));
  auto& camera = object.AddComponent<platform::Camera>();
  camera.fieldOfView = 30;
  camera.targetTexture = picture;
  // Bit gives a mask with the paper's layer alone and ~ turns it into every layer except that one,
  // so a layer added later shows up in the preview unless it is masked out here too.
  camera.cullingMask = ~platform::LayerTable::Bit(kDrawingPlaneLayer);
  auto& framing = object.AddComponent<platform::MultiTargetCamera>();
  framing.offset = {0, 0, -1};  // the fit decides the distance
  framing.padding = 0.4f;
  framing.smoothTime = 0;
  return camera;
}

// The emoji rises over the pilot's head and bobs there.
const platform::Prefab& RegisterEmoji() {
  // The movement is split over two nodes: the pivot carries the height and the face the size, so
  // the two endless and one-off tweens never drive the same transform.
  return platform::PrefabRegistry::Register("Emoji", [](GameObject& root) {
    GameObject& pivot = platform::CreateGameObject("Pivot", &root.transform());
    pivot.transform().SetLocalPosition({0, 1.25f, 0});
    GameObject& face = platform::CreateGameObject("Face", &pivot.transform());
    face.AddComponent<platform::SpriteRenderer>();
    face.transform().SetLocalScale(glm::vec3(0.2f));
    // Grows from the 0.2 set above to full size; OutBack overshoots 1 a little before it settles
    // there.
    platform::Tween::Scale(face.transform(), 1.0f, 0.35f).SetEase(platform::Ease::OutBack);
    // Goes from the 1.25 set above up to 1.4 and back, 0.6 seconds each way; -1 repeats it without
    // end.
    platform::Tween::LocalMoveY(pivot.transform(), 1.4f, 0.6f).SetLoops(-1, platform::LoopType::Yoyo);
  });
}

}  // namespace

void BuildLevelLoaders(const StatesParts& states) {
  RegisterThemes();
  // Registered with every build, as every template is; the static only keeps the list alive for
  // the systems of this build.
  static std::shared_ptr<EnemyConfig> enemies;
  // The assignment releases the static's hold on the list of the build before, and systems are
  // given only a raw pointer to it, so those of an earlier build must not be used after this line.
  enemies = RegisterEnemies();
  tovarn::GameStateSetuper& state = *states.drawing;
  auto& environment = AddSystem<LoadEnvironmentSystem>(state);
  environment.resourcesPath = kThemesFolder;
  environment.themeOrder = LevelSettingsOfRun().themeOrder;
  environment.loopCount = LevelSettingsOfRun().loopCount;

  // An object without a look, there only to give the enemy loader a transform to spawn at.
  GameObject& spawn = platform::CreateGameObject("EnemySpawn");
  spawn.transform().SetPosition(kSpawnEnemyPoint);
  auto& enemy = AddSystem<LoadEnemieSystem>(state);
  enemy.enemyConfig = enemies.get();
  enemy.spawnEnemyPoint = spawn.transform();
}

// The widgets are made before the systems because building them fills the fields of the drawing
// screen, and the texture, camera and names are needed by the preview system below.
void BuildLevelViews(const SceneParts& scene) {
  tovarn::DrawingUIScreen& screen = *scene.screens.drawing;
  platform::Transform& view = screen.screen->transform();
  screen.levelProgressPanel = BuildProgressPanel(view);
  BuildEnemyPreview(screen, view);
  // The camera and ShowingEnemieSystem hold this same texture. The RawImage on the screen gets no
  // texture in this function and starts hidden.
  auto picture = std::make_shared<platform::Texture>(kPreviewPixels, kPreviewPixels);
  picture->isRenderTarget = true;
  platform::Camera& previewCamera = BuildPreviewCamera(picture);
  auto& names = platform::CreateGameObject("PlayersNames").AddComponent<PlayersNames>();
  names.dataFile = LevelSettingsOfRun().namesFile;

  tovarn::GameStateSetuper& drawing = *scene.states.drawing;
  auto& preview = AddSystem<ShowingEnemieSystem>(drawing);
  preview.renderTexture = picture;
  preview.PreviewCamera = previewCamera;
  preview.playersNames = names;
  AddSystem<LevelProgressSystem>(drawing);

  auto& emoji = AddSystem<ShowEnemieEmojiSystem>(*scene.states.result);
  // The system keeps an address, so this has to be the prefab that the registry returned by
  // reference and not a local copy of it.
  emoji._emojePrefab = &RegisterEmoji();
  emoji._enemieLoseEmojis = LosingEmojis();
  emoji._enemieWinEmojis = WinningEmojis();
}

}  // namespace vendaloo
