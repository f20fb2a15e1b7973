/*
 * Builds the fight's cameras, screen controls, result panels and bullet template in code.
 * BuildFightRig adds widgets to screens that already exist and stores them in the screens' own
 * fields, then builds the camera rig and returns references to it. The rig's virtual cameras are
 * driven by animator state names, which the camera brain maps to cameras. The arrow, the panels
 * and the start button are created hidden, so other code has to show them. The bullet template is
 * registered separately and takes its damage and trail time from the fight settings.
 */
#include "scene/FightStage.h"

#include <string>

#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/GameUIScreen.h"
#include "framework/screens/ResultUIScreen.h"
#include "model/BulletComponent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiSprites.h"
#include "scene/CameraHandover.h"
#include "scene/FightSettings.h"
#include "scene/Layers.h"
#include "scene/RewardsStage.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;

// The two-fighter view backs off along its own axis until both characters fit.
const glm::vec3 kBothOffset{0, 1.5f, -12};
const glm::vec3 kPlayerOffset{0, 1.2f, -9};
constexpr float kFramingPadding = 2.5f;
constexpr float kBlendSeconds = 1.2f;
const Color kPlayerBulletColor = Color::FromBytes(255, 214, 64);
const Color kEnemyBulletColor = Color::FromBytes(226, 48, 40);
const Color kArrowColor = Color::FromBytes(226, 48, 40, 230);

// Long along its flight: a 0.32 step of a bullet at 16 units a second cannot carry it past a
// 0.3 ball.
const glm::vec3 kBulletTrigger{0.5f, 0.16f, 0.16f};
const glm::vec3 kBulletLook{0.24f, 0.14f, 0.14f};

// Makes a child of the rig with its own object, so that each camera can be moved and framed apart
// from the others.
platform::VirtualCamera& AddVirtualCamera(const std::string& name, platform::Transform& parent, glm::vec3 offset) {
  GameObject& object = platform::CreateGameObject(name, &parent);
  auto& camera = object.AddComponent<platform::VirtualCamera>();
  camera.followOffset = offset;
  camera.followSmoothTime = 0.25f;
  return camera;
}

// The brain sits on the main camera, while the animator and virtual cameras sit on the rig. The
// names bound below must match the animator states that other code plays, or the view does not
// change.
FightRig BuildCameraRig(platform::Camera& mainCamera,
                        const platform::Ref<platform::MultiTargetCamera>& drawingFraming) {
  GameObject& main = mainCamera.gameObject();
  GameObject& rig = platform::CreateGameObject("CameraRig");
  FightRig built;
  auto& animator = rig.AddComponent<platform::Animator>();
  built.cameraAnimator = animator;

  platform::VirtualCamera& drawing = AddVirtualCamera("Drawing", rig.transform(), glm::vec3(0));
  // Takes over the main camera's present pose, so activating the brain does not move the picture.
  drawing.transform().SetPositionAndRotation(main.transform().position(), main.transform().rotation());
  platform::VirtualCamera& both = AddVirtualCamera("Both", rig.transform(), kBothOffset);
  // Added after the virtual camera, so its framing has the last word on "Both".
  auto& framing = both.gameObject().AddComponent<platform::MultiTargetCamera>();
  // The same offset as the follow offset above, so both components agree on the direction to view
  // from.
  framing.offset = kBothOffset;
  framing.padding = kFramingPadding;
  framing.smoothTime = 0.35f;
  platform::VirtualCamera& player = AddVirtualCamera("Player", rig.transform(), kPlayerOffset);
  built.bothCamera = both;
  built.playerCamera = player;
  built.multiTarget = framing;

  auto& brain = main.AddComponent<platform::CameraBrain>();
  brain.blendTime = kBlendSeconds;
  // The drawing camera is made active directly and has no state bound to it. "Both" and "Player"
  // are reached through the animator, with a blend of 1.2 seconds.
  brain.Activate(drawing);
  brain.BindState(animator, "Both", both);
  brain.BindState(animator, "Player", player);

  auto& handover = rig.AddComponent<CameraHandover>();
  handover.brain = brain;
  handover.drawingFraming = drawingFraming;
  handover.drawingCamera = drawing;
  handover.fightCameras = {built.bothCamera, built.playerCamera};

  // A separate object outside the rig, so it can be placed at a crash without moving the cameras.
  GameObject& blast = platform::CreateGameObject("BlowUp");
  auto& explosion = blast.AddComponent<platform::ParticleSystem>();
  explosion.loop = false;
  explosion.playOnAwake = false;
  explosion.duration = 0.4f;
  explosion.startLifetime = 0.6f;
  explosion.startSpeed = 6;
  explosion.startSize = 0.35f;
  explosion.endSize = 0.1f;
  explosion.startColor = Color::FromBytes(255, 170, 60);
  explosion.shape = platform::ParticleShape::Sphere;
  explosion.shapeRadius = 0.3f;
  // With no steady rate, the particles come from the single burst at time 0. At speed 6 for 0.6
  // seconds they travel about 3.6 units.
  explosion.rateOverTime = 0;
  explosion.bursts = {{0, 40}};
  built.explosion = explosion;
  return built;
}

// The order of creation counts: the arrow comes after the full-screen joystick and lies over it.
// The disc and its turning part are separate objects, so the tip can circle the rim while the disc
// stays still.
void BuildFightScreen(tovarn::GameUIScreen& screen) {
  platform::Transform& view = screen.screen->transform();
  // Floating, over the whole screen: the finger lands anywhere and steers from there.
  screen._joystick = platform::UiKit::Stick(view, "Joystick", {{0.5f, 0.5f}, {0, 0}, {1080, 1920}}, 150);

  GameObject& arrow = platform::UiKit::Node(view, "EnemyArrow", {{0, 0}, {0, 0}, {110, 110}});
  auto& disc = arrow.AddComponent<platform::Image>();
  disc.sprite = platform::UiSprites::Circle();
  disc.color = kArrowColor;
  // Touches pass through to the joystick beneath; otherwise a finger landing on the arrow would
  // not steer.
  disc.raycastTarget = false;
  GameObject& turning = platform::UiKit::Node(arrow.transform(), "Turning", {{0.5f, 0.5f}, {0, 0}, {110, 110}});
  // The tip sits on the turning part's -x side: the rotation adds half a turn to the heading.
  GameObject& tip = platform::UiKit::Node(turning.transform(), "Tip", {{0.5f, 0.5f}, {-62, 0}, {40, 40}});
  auto& tipImage = tip.AddComponent<platform::Image>();
  tipImage.color = kArrowColor;
  tipImage.raycastTarget = false;
  // Turned by 45 degrees, the 40-unit square points outwards with a corner. Its half diagonal is
  // about 28, so the corner reaches 62 + 28 = 90 from the centre, 35 past the disc's rim at 55.
  tip.transform().SetLocalEulerAngles({0, 0, 45});
  screen._targetingImage = disc;
  screen._rotatingPartTargetingImage = platform::RectTransform::Of(turning);
  arrow.SetActive(false);
}

// Returns the panel already hidden; callers add their own content to it afterwards. The title
// hangs from the top edge, so it keeps its place there whatever the size.
GameObject& ResultPanel(platform::Transform& view, const std::string& name, const std::string& title,
                        const Color& titleColor, glm::vec2 size = {860, 700}, float y = 150) {
  // Title, hint and button each in their own band, well apart.
  GameObject& panel = platform::UiKit::Node(view, name, {{0.5f, 0.5f}, {0, y}, size});
  platform::UiKit::Panel(panel.transform(), "Panel", {{0.5f, 0.5f}, {0, 0}, size});
  platform::UiKit::Label(panel.transform(), "Title", title, {{0.5f, 1}, {0, -40}, {800, 160}}, 110, titleColor);
  panel.SetActive(false);
  return panel;
}

// The win panel is taller and therefore sits lower: centred at 40, its top is at 40 + 610 = 650
// above the middle of the view, while the lose panel ends at 150 + 350 = 500.
void BuildResultScreen(tovarn::ResultUIScreen& screen) {
  platform::Transform& view = screen.screen->transform();
  // Tall enough for the reward chain's panels under its title.
  GameObject& win = ResultPanel(view, "WinPanel", "YOU WIN!", platform::UiPalette::kPrimary, {960, 1220}, 40);
  BuildWinChain(win);
  screen.winPanel = win;
  GameObject& lose = ResultPanel(view, "LosePanel", "YOU LOST", platform::UiPalette::kDanger);
  platform::UiKit::Label(lose.transform(), "Hint", "Draw a new fighter and try again",
                         {{0.5f, 0.5f}, {0, 30}, {840, 80}}, 44);
  screen.RetryBtn = platform::UiKit::TextButton(lose.transform(), "Retry", "RETRY", {{0.5f, 0}, {0, 60}, {560, 170}});
  screen.losePanel = lose;
}

void BuildStartButton(tovarn::DrawingUIScreen& screen) {
  platform::Transform& view = screen.screen->transform();
  screen._startGameButton =
      platform::UiKit::TextButton(view, "StartButton", "FIGHT!", {{0.5f, 0}, {0, 300}, {600, 190}});
  // Hidden from the start, so the fight cannot be started by this button until other code shows
  // it.
  screen._startGameButton->gameObject().SetActive(false);
}

// Makes a new material on each call; callers that want to share one keep it in a static.
std::shared_ptr<platform::Material> LitMaterial(const Color& color) {
  return std::make_shared<platform::Material>(platform::Shaders::kStandard, color);
}

}  // namespace

// One material shared by all callers, made on first use. The bullet template wears the player's
// colour, and this is the enemy's counterpart, so changing it in place recolours every bullet that
// uses it.
std::shared_ptr<platform::Material> EnemyBulletMaterial() {
  static const auto material = LitMaterial(kEnemyBulletColor);
  return material;
}

const platform::Prefab& RegisterBulletTemplate() {
  // Registering the name again swaps the recipe of the same template, which guns and pools hold.
  return platform::PrefabRegistry::Register("Bullet", [](GameObject& root) {
    root.SetLayer(kBulletLayer);
    // Moved by hand each physics step; dynamic so that its trigger meets kinematic hit boxes.
    auto& body = root.AddComponent<platform::Rigidbody>();
    body.SetUseGravity(false);
    auto& trigger = root.AddComponent<platform::BoxCollider>();
    // At 0.32 units a step, successive boxes of length 0.5 overlap by 0.18, which leaves no gap
    // along the path.
    trigger.SetSize(kBulletTrigger);
    trigger.SetIsTrigger(true);
    auto& trail = root.AddComponent<platform::TrailRenderer>();
    trail.startWidth = 0.12f;
    trail.endWidth = 0;
    trail.minVertexDistance = 0.05f;
    trail.startColor = Color::White().WithAlpha(0.9f);
    trail.endColor = Color::White().WithAlpha(0);
    trail.SetSharedMaterial(std::make_shared<platform::Material>(platform::Shaders::kUnlit, Color::White()));
    GameObject& look = platform::CreatePrimitive(platform::PrimitiveType::Sphere, "Mesh", &root.transform());
    look.transform().SetLocalScale(kBulletLook);
    // Made with the first bullet and shared by the later ones, even after the template is
    // registered again.
    static const auto playerLook = LitMaterial(kPlayerBulletColor);
    look.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(playerLook);
    auto& bullet = root.AddComponent<BulletComponent>();
    const FightSettings& settings = FightSettingsAsset();
    // Both values are set, so a new bullet begins with its damage equal to its starting damage.
    bullet.startDamage = bullet.damage = settings.bulletDamage;
    bullet.startTrailRenderTime = settings.trailSeconds;
    // These refer to the bullet's own components, which is why BulletComponent is filled in after
    // they are added.
    bullet.collider = trigger;
    bullet.trailRenderer = trail;
    bullet.hitBoxLayer = platform::LayerTable::Bit(kHitBoxLayer);
    // One mask covers both sides' balls, so a match does not tell whose ball was hit.
    bullet.ballLayer = platform::LayerTable::Bit(kPlayerBallLayer) | platform::LayerTable::Bit(kEnemyBallLayer);
  });
}

// The three screens, the main camera and the drawing's framing must be set in scene beforehand, as
// they are used without a check.
FightRig BuildFightRig(const SceneParts& scene) {
  BuildFightScreen(*scene.screens.game);
  BuildResultScreen(*scene.screens.result);
  BuildStartButton(*scene.screens.drawing);
  return BuildCameraRig(*scene.installers.mainCamera, scene.drawing.framing);
}

}  // namespace vendaloo
