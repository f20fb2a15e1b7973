#include "scene/DrawingStage.h"

#include <stdexcept>
#include <string>

#include "battle/StartGameSystem.h"
#include "daily/DailyMissionsSystem.h"
#include "details/AddingItemMenuSystem.h"
#include "details/CheckObjectsConnectionSystem.h"
#include "details/DragItemPlacerSystem.h"
#include "details/HUDSystem.h"
#include "drawing/BallsPool.h"
#include "drawing/BluePrintDataSystem.h"
#include "drawing/CreateDrawingPlaneSystem.h"
#include "drawing/CreateObjectsOnPlaneSystem.h"
#include "drawing/DrawingSystem.h"
#include "drawing/FinishDrawingSystem.h"
#include "drawing/RestartGameIfInkSpentSystem.h"
#include "drawing/ShowUsedBallsSystem.h"
#include "drawing/StrokeGeometry.h"
#include "framework/events/EventManager.h"
#include "framework/injection/InjectionsInstaller.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/GameStateSetuper.h"
#include "model/ArenaLayout.h"
#include "model/CharacterComponent.h"
#include "model/CheckConnectionUIComponent.h"
#include "model/HapticManager.h"
#include "platform/Engine.h"
#include "platform/Prefab.h"
#include "platform/animation/Animator.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiSprites.h"
#include "scene/BallTemplate.h"
#include "scene/BluePrintTemplates.h"
#include "scene/CharacterTemplates.h"
#include "scene/DailyMissionsStage.h"
#include "scene/DetailTemplates.h"
#include "scene/DetailsMenu.h"
#include "scene/DrawingSprites.h"
#include "scene/Layers.h"
#include "rewards/InitPlayerRewardSystem.h"
#include "scene/RewardsStage.h"
#include "scene/SceneBuilding.h"
#include "scene/SceneColors.h"
#include "scene/ShopStage.h"
#include "scene/TuningStage.h"
#include "scene/UpgradesStage.h"
#include "shop/SelectBallSkinSystem.h"
#include "shop/ShopLoaderSystem.h"
#include "shop/SwitchingShopSystem.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;

// The drawing happens around the player's spawn point; the camera frames this box around it.
const glm::vec3 kFrameLow{-2.1f, -1.9f, 0};
const glm::vec3 kFrameHigh{2.1f, 2.4f, 0};

// The stroke line.
constexpr float kTrailWidth = 0.14f;
constexpr float kTrailMinVertexDistance = 0.03f;
constexpr float kTrailLifetime = 100000;  // the whole stroke stays while the finger is down
const Color kInkColor = Color::FromBytes(32, 40, 74);

// A dragged detail rides this far above the finger: x in screen heights, y in screen widths.
constexpr glm::vec3 kFingerOffset{0, 0.1f, 0};

const platform::Sprite* RingSprite() { return platform::UiSprites::Ring(0.2f); }

const Color kMarkerColor = platform::UiPalette::kPrimary;
const Color kMarkerConnectedColor = platform::UiPalette::kSuccess;
const Color kMarkerMissingColor = platform::UiPalette::kDanger;

const platform::Prefab& RegisterDrawingPlane() {
  return platform::PrefabRegistry::Register("DrawingPlane", [](GameObject& root) {
    root.SetLayer(kDrawingPlaneLayer);
    root.transform().SetPosition(kPlayerSpawnPoint);
    auto& collider = root.AddComponent<platform::BoxCollider>();
    collider.SetSize({60, 60, 0.02f});
    collider.SetIsTrigger(true);
    // Graph paper behind the fighter, so the player sees where drawing works.
    GameObject& paper = platform::CreatePrimitive(platform::PrimitiveType::Quad, "Paper", &root.transform());
    paper.SetLayer(kDrawingPlaneLayer);
    paper.transform().SetLocalPosition({0, 0.5f, 3.0f});
    paper.transform().SetLocalScale({16.0f, 28.0f, 1});
    auto material = std::make_shared<platform::Material>(platform::Shaders::kUnlit, Color::FromBytes(236, 242, 250));
    material->mainTexture = GraphPaperTexture(16, 28);  // one cell a world unit
    paper.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
  });
}

const platform::Prefab& RegisterConnectionMarker() {
  return platform::PrefabRegistry::Register("ConnectionMarker", [](GameObject& root) {
    platform::RectTransform::Of(root).SetSize({96, 96});
    auto& image = root.AddComponent<platform::Image>();
    image.sprite = RingSprite();
    image.color = kMarkerColor;
    image.raycastTarget = false;  // drags over a marker still reach the touch surface
    auto& marker = root.AddComponent<CheckConnectionUIComponent>();
    marker.image = image;
    marker.baseSprite = RingSprite();
    marker.connectedSprite = &TickSprite();
    marker.startAnimName = "Appear";
    marker.animTriggerName = "IsConnected";
    auto& animator = root.AddComponent<platform::Animator>();
    marker.animator = animator;
    platform::Ref<platform::Image> imageRef(image);
    animator.OnState("Appear", [](platform::Animator& a) {
      a.transform().SetLocalScale(glm::vec3(0.2f));
      platform::Tween::Scale(a.transform(), 1.0f, 0.35f).SetEase(platform::Ease::OutBack);
    });
    animator.OnBool("IsConnected", [imageRef](platform::Animator& a, bool connected) {
      if (!imageRef) return;
      if (connected && imageRef->color != kMarkerConnectedColor)
        platform::Tween::PunchScale(a.transform(), glm::vec3(0.35f), 0.35f);
      imageRef->color = connected ? kMarkerConnectedColor : kMarkerColor;
    });
    animator.OnState("BlinkBounce", [imageRef](platform::Animator& a) {
      if (imageRef) imageRef->color = kMarkerMissingColor;
      platform::Tween::Scale(a.transform(), 1.35f, 0.18f).SetLoops(6, platform::LoopType::Yoyo);
    });
  });
}

void BuildInkBar(tovarn::DrawingUIScreen& screen, platform::Transform& view) {
  screen._ballCountSlider =
      platform::UiKit::Bar(view, "InkBar", {{0.5f, 1}, {50, -270}, {720, 64}}, platform::UiPalette::kSecondary, false);
  screen._ballCountSlider->SetValueWithoutNotify(1);
  // A child of the bar, so that it goes when the bar hides at the end of the ink.
  platform::UiKit::Label(screen._ballCountSlider->transform(), "InkLabel", "INK", {{0, 0.5f}, {-145, 0}, {140, 64}}, 50,
                         platform::UiPalette::kTextDark)
      .effect = platform::TextEffect::None;
}

// Shown when the ink ran out before every zone was reached: the drawing falls apart under it.
void BuildInkOutPanel(tovarn::DrawingUIScreen& screen, platform::Transform& view) {
  // The title above the restart bar, each in its own band of the panel.
  GameObject& panel = platform::UiKit::Node(view, "InkOut", {{0.5f, 0.5f}, {0, 455}, {620, 300}});
  GameObject& content = platform::UiKit::Node(panel.transform(), "Content", {{0.5f, 0.5f}, {0, 0}, {620, 300}});
  platform::UiKit::Panel(content.transform(), "Panel", {{0.5f, 0.5f}, {0, 0}, {620, 300}}).raycastTarget = false;
  platform::UiKit::Label(content.transform(), "Title", "OUT OF INK", {{0.5f, 1}, {0, -40}, {580, 110}}, 80,
                         platform::UiPalette::kDanger);
  screen.inkLeftSlider = platform::UiKit::Bar(content.transform(), "Restarting", {{0.5f, 0}, {0, 60}, {520, 44}},
                                              platform::UiPalette::kDanger, false);
  screen.inkLeftSlider->SetValueWithoutNotify(0);
  content.SetActive(false);
  panel.SetActive(false);
  auto& animator = panel.AddComponent<platform::Animator>();
  animator.OnBool("IfShake", [](platform::Animator& a, bool shake) {
    if (shake) platform::Tween::PunchScale(a.transform(), glm::vec3(0.08f), 0.5f).SetLoops(-1);
  });
  screen.inkLeftBarAniamtor = animator;
}

void BuildDrawingView(tovarn::DrawingUIScreen& screen) {
  platform::Transform& view = screen.screen->transform();
  // The touch surface comes first, so every other widget lies above it.
  GameObject& surface = platform::CreateGameObject("TouchSurface", &view);
  platform::RectTransform::Of(surface).StretchToParent();
  surface.AddComponent<platform::Image>().color = Color::Clear();
  screen.eventTrigger = surface.AddComponent<platform::EventTrigger>();
  GameObject& markers = platform::CreateGameObject("ConnectionMarkers", &view);
  platform::RectTransform::Of(markers).StretchToParent();
  screen._checkConnectionParent = markers.transform();
  BuildInkBar(screen, view);
  platform::Text& hint = platform::UiKit::Label(view, "Hint", "Draw through every ring",
                                                {{0.5f, 1}, {0, -375}, {960, 90}}, 52, platform::UiPalette::kTextDark);
  hint.effect = platform::TextEffect::None;
  // Once every ring is reached the hint has done its job.
  GameObject& hintObject = hint.gameObject();
  tovarn::EventManager* events = tovarn::EventManager::Instance();
  if (!events) throw std::logic_error("The drawing stage needs the event hub");
  events->OnAllDetailsConnected.Add(hintObject, [&hintObject] { hintObject.SetActive(false); });
  // Nor once the ink is spent: the out-of-ink panel takes its place.
  events->OnInkOver.Add(hintObject, [&hintObject] { hintObject.SetActive(false); });
  BuildDetailsMenu(screen);
  BuildInkOutPanel(screen, view);
}

platform::MultiTargetCamera& FrameDrawing(platform::Camera& mainCamera, platform::Transform& spawn) {
  auto& framing = mainCamera.gameObject().AddComponent<platform::MultiTargetCamera>();
  framing.padding = 0.25f;
  framing.offset = {0, 0, -1};  // the fit decides the distance
  for (const auto& [name, corner] : {std::pair{"FrameLow", kFrameLow}, std::pair{"FrameHigh", kFrameHigh}}) {
    GameObject& anchor = platform::CreateGameObject(name, &spawn);
    anchor.transform().SetLocalPosition(corner);
    framing.AddTarget(anchor.transform());
  }
  framing.SnapToTargets();
  return framing;
}

platform::TrailRenderer& BuildStrokeMarker() {
  GameObject& marker = platform::CreateGameObject("StrokeMarker");
  auto& trail = marker.AddComponent<platform::TrailRenderer>();
  trail.time = kTrailLifetime;
  trail.minVertexDistance = kTrailMinVertexDistance;
  trail.startWidth = trail.endWidth = kTrailWidth;
  trail.startColor = trail.endColor = kInkColor;
  trail.SetSharedMaterial(std::make_shared<platform::Material>(platform::Shaders::kUnlit, Color::White()));
  return trail;
}

// The ball pool is a scene component that receives the shared records like the systems.
BallsPool& BuildBallsPool(tovarn::InjectionsInstaller& injections) {
  auto& pool = platform::CreateGameObject("BallsPool").AddComponent<BallsPool>();
  pool.SetPrefab(RegisterBallTemplate());
  injections.injectees.emplace_back(pool);
  return pool;
}

}  // namespace

DrawingStageParts BuildDrawingStage(const SceneParts& scene) {
  SetUpLayers();
  BuildDrawingView(*scene.screens.drawing);

  GameObject& spawn = platform::CreateGameObject("PlayerSpawn");
  spawn.transform().SetPosition(kPlayerSpawnPoint);
  platform::MultiTargetCamera& camera = FrameDrawing(*scene.installers.mainCamera, spawn.transform());
  platform::TrailRenderer& trail = BuildStrokeMarker();
  BallsPool& pool = BuildBallsPool(*scene.installers.injections);
  const ShopStageParts shop = BuildShopStage(scene.screens);

  // Registered with every build, as every template is; the static only keeps the list alive
  // for the systems of this build.
  static std::shared_ptr<BluePrintsConfig> bluePrints;
  bluePrints = RegisterBluePrintTemplates();
  const DetailSets detailSets = DetailTemplates();
  auto& haptics = platform::CreateGameObject("HapticManager").AddComponent<HapticManager>();
  tovarn::GameStateSetuper& state = *scene.states.drawing;
  AddSystem<BluePrintDataSystem>(state);
  AddSystem<CreateDrawingPlaneSystem>(state).drawingPlanePrefab = &RegisterDrawingPlane();
  auto& fighter = AddSystem<CreateObjectsOnPlaneSystem>(state);
  fighter.bluePrintsConfig = bluePrints.get();
  fighter.characterPrefab = &RegisterCharacter();
  fighter.playerSpawnTransform = spawn.transform();
  // The shop puts the worn skins on: its pilot creates the fighter, its ball skin dresses the balls.
  AddSystem<SelectBallSkinSystem>(state);
  ConfigureShopLoader(AddSystem<ShopLoaderSystem>(state), shop);
  // After the shop, whose inventory holds the reservations it writes.
  ConfigureInitPlayerReward(AddSystem<InitPlayerRewardSystem>(state));
  // The tuned values and the upgrades' stats are in place before the level's ink budget is
  // written; the registry lasts into the fight, as the drawing state is not restarted.
  BuildTuningStage(scene);
  BuildUpgradesStage(scene);
  auto& markers = AddSystem<CheckObjectsConnectionSystem>(state);
  markers.mainCamera = camera.GetComponent<platform::Camera>();
  markers.connectingUIPrefab = &RegisterConnectionMarker();
  auto& drawing = AddSystem<DrawingSystem>(state);
  drawing.line = trail;
  drawing.testConnectionBall = trail.transform();
  drawing.layerMask = platform::LayerTable::Bit(kDrawingPlaneLayer);
  drawing._ballsPool = pool;
  drawing._mainCamera = camera;
  CheckedBallSpacing(pool.BallSize(), drawing.ballRadiusMultiForDensity, kBallTemplateName);
  // The connection check of the finish listens to the ink events before the ink bar, so the
  // stroke that reaches the last zone disarms the ink-out restart before it spends the last ink.
  AddSystem<FinishDrawingSystem>(state);
  AddSystem<ShowUsedBallsSystem>(state);
  AddSystem<RestartGameIfInkSpentSystem>(state);
  // The slots hear the menu's first details, so the HUD comes before the menu.
  AddSystem<HUDSystem>(state).slotPrefab = &RegisterDetailSlot();
  auto& menu = AddSystem<AddingItemMenuSystem>(state);
  menu.itemsPrefabsVariations = detailSets.levels;
  menu.itemsBossPrefabsVariations = detailSets.bosses;
  menu.hapticManager = haptics;
  auto& placer = AddSystem<DragItemPlacerSystem>(state);
  placer.backGrndLayer = platform::LayerTable::Bit(kDrawingPlaneLayer);
  placer.ballLayer = platform::LayerTable::Bit(kPlayerBallLayer);
  placer.mainCamera = camera.GetComponent<platform::Camera>();
  placer.fingerOffset = kFingerOffset;
  AddSystem<StartGameSystem>(state);
  AddSystem<SwitchingShopSystem>(state);
  // Last: its listener counts the win of the result, after every other system has had its turn.
  ConfigureDailyMissions(AddSystem<DailyMissionsSystem>(state), scene.screens);
  return {.haptics = haptics, .framing = camera};
}

}  // namespace vendaloo
