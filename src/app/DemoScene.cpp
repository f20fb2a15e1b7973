/*
 * Builds the demo scene wholly in code and loads it. The scene's function runs the builders one
 * after another and hands the light, the hero ball and the preview texture on to the UI, which
 * hooks its widgets to them. From then on the components do the work each frame: Hop and Orbit
 * work out their positions from the game time instead of adding up small steps, so the same time
 * gives the same place, and Pen turns the held pointer into a trail.
 */
#include "app/DemoScene.h"

#include <array>
#include <cmath>
#include <memory>

#include "app/DemoUi.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/EventSystem.h"

namespace vendaloo {

namespace {

using platform::Color;

// BuildBalls indexes this directly up to entry 5 for the large balls, so a shorter palette needs a
// change there.
constexpr std::array<Color, 6> kPalette = {Color::FromBytes(255, 159, 67), Color::FromBytes(254, 202, 87),
                                           Color::FromBytes(29, 209, 161), Color::FromBytes(84, 160, 255),
                                           Color::FromBytes(145, 94, 230), Color::FromBytes(255, 107, 129)};

// Makes a new material at each call, so changing one ball's look leaves the others alone.
std::shared_ptr<platform::Material> Lit(const Color& color, float glossiness) {
  auto material = std::make_shared<platform::Material>(platform::Shaders::kStandard, color);
  material->SetFloat("_Glossiness", glossiness);
  return material;
}

// The diameter is used directly as the scale. Callers that want a ball resting on the ground, at y
// = 0, pass half the diameter as its height, as with 0.45 for 0.9.
platform::GameObject& Ball(const glm::vec3& position, float diameter, std::shared_ptr<platform::Material> material) {
  platform::GameObject& ball = platform::CreatePrimitive(platform::PrimitiveType::Sphere, "Ball");
  ball.transform().SetPosition(position);
  ball.transform().SetLocalScale(glm::vec3(diameter));
  ball.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(std::move(material));
  return ball;
}

// A ball that hops in place.
class Hop : public platform::Component {
 public:
  // The period is the seconds one hop takes, and the phase is a share of a hop, not an angle. With
  // height 0.8 and phase 0.21 a ball is at sin(0.21 * pi) * 0.8, about 0.49 above its base, at
  // time 0.
  Hop(float height, float period, float phase) : height_(height), period_(period), phase_(phase) {}
  // The resting place is read once, before the first hop. Read in Update it would already contain
  // the last lift, and the ball would climb away.
  void Start() override { base_ = transform().position(); }
  void Update() override {
    const float t = static_cast<float>(platform::Time::time) / period_ + phase_;
    // The absolute value folds the sine's lower half upwards, so the ball bounces off its base and
    // never sinks below it.
    const float lift = std::abs(std::sin(t * 3.14159265f)) * height_;
    transform().SetPosition(base_ + glm::vec3(0, lift, 0));
  }

 private:
  float height_, period_, phase_;
  glm::vec3 base_{0.0f};
};

// A small bright ball circling the hero, leaving a trail.
class Orbit : public platform::Component {
 public:
  void Update() override {
    // At 1.6 radians a second a lap takes about 3.9 seconds. The height uses twice the angle, so
    // the comet rises and dips twice a lap, between 0.55 and 1.25 above the hero's centre.
    const float t = static_cast<float>(platform::Time::time) * 1.6f + 0.8f;
    transform().SetPosition(kDemoHeroPosition +
                            glm::vec3(std::cos(t) * 1.9f, 0.9f + std::sin(t * 2) * 0.35f, std::sin(t) * 1.9f));
  }
};

// The pointer draws: while it is held, the pen follows it on the upright plane z = -1.2 (just in
// front of the balls), or on the ground where that plane would be below it.
class Pen : public platform::Component {
 public:
  void Update() override {
    // Looked up every frame, since BuildPen adds the trail only after this component. Without a
    // trail or a main camera the pen does nothing.
    platform::TrailRenderer* trail = GetComponent<platform::TrailRenderer>();
    platform::Camera* camera = platform::Camera::main();
    if (!trail || !camera) return;
    // A press on a widget belongs to the widget, not to the drawing.
    const platform::EventSystem* events = platform::EventSystem::current();
    // Decided only in the frame of the press and kept until the next one: a drag that began on the
    // slider draws nothing even after leaving it, and a stroke begun in the scene goes on across a
    // widget.
    if (platform::Input::GetMouseButtonDown(0)) ignoring_ = events && events->IsPointerOverGameObject();
    const bool held = platform::Input::GetMouseButton(0) && !ignoring_;
    if (held) MoveTo(camera->ScreenPointToRay(platform::Input::mousePosition()));
    // Only the first frame of a stroke clears the trail. The previous stroke may still be visible
    // then, as its points last 4 seconds.
    if (held && !drawing_) trail->Clear();
    trail->emitting = held;
    drawing_ = held;
  }

 private:
  static constexpr float kPlaneZ = -1.2f;
  static constexpr float kGroundY = 0.04f;

  void MoveTo(const platform::Ray& ray) {
    // A ray almost parallel to the plane would divide by nearly zero and throw the pen far away,
    // so the pen stays where it is.
    if (std::abs(ray.direction.z) < 1e-4f) return;
    glm::vec3 point = ray.GetPoint((kPlaneZ - ray.origin.z) / ray.direction.z);
    // The downward test keeps the division away from zero and the hit in front of the camera. From
    // the camera at (0, 3.2, -9.5) along (0, -0.6, 0.8), the plane is met at y = -3.0, below the
    // ground. The second distance, -3.16 / -0.6 or about 5.3, puts the pen at y = 0.04, z = -5.3
    // instead.
    if (point.y < kGroundY && ray.direction.y < 0) point = ray.GetPoint((kGroundY - ray.origin.y) / ray.direction.y);
    transform().SetPosition(point);
  }

  bool drawing_ = false;
  bool ignoring_ = false;
};

platform::Light& BuildLightAndSky() {
  platform::GameObject& sun = platform::CreateGameObject("Sun");
  sun.transform().LookAt(glm::vec3(0.45f, -0.75f, 0.5f));
  platform::Light& light = sun.AddComponent<platform::Light>();
  // The slider in BuildSlider takes its starting value from this number.
  light.intensity = 1.05f;
  platform::RenderSettings::fog = true;
  platform::RenderSettings::fogMode = platform::FogMode::ExponentialSquared;
  platform::RenderSettings::fogDensity = 0.035f;
  // Fog in the horizon's colour lets the far edge of the ground fade into the sky.
  platform::RenderSettings::fogColor = platform::RenderSettings::skyHorizonColor;
  return light;
}

// A second camera draws the hero into a texture that the UI shows as a picture.
std::shared_ptr<platform::Texture> BuildPreviewCamera() {
  auto picture = std::make_shared<platform::Texture>(256, 256);
  picture->isRenderTarget = true;
  platform::GameObject& eye = platform::CreateGameObject("Preview Camera");
  // Placed relative to the hero, so the picture still shows the ball if kDemoHeroPosition changes.
  eye.transform().SetPosition(kDemoHeroPosition + glm::vec3(-1.6f, 1.4f, -2.6f));
  eye.transform().LookAt(kDemoHeroPosition);
  platform::Camera& camera = eye.AddComponent<platform::Camera>();
  camera.fieldOfView = 40;
  camera.targetTexture = picture;
  return picture;
}

void BuildCamera() {
  platform::GameObject& eye = platform::CreateGameObject("Main Camera");
  // Pen casts its rays from Camera::main(), so this camera carries the tag and the preview camera
  // does not.
  eye.tag = "MainCamera";
  eye.transform().SetPosition({0, 3.2f, -9.5f});
  eye.transform().LookAt({0, 1.1f, 0});
  platform::Camera& camera = eye.AddComponent<platform::Camera>();
  camera.fieldOfView = 50;
}

void BuildGround() {
  platform::GameObject& ground = platform::CreatePrimitive(platform::PrimitiveType::Plane, "Ground");
  ground.transform().SetLocalScale({40, 1, 40});
  platform::MeshRenderer& groundLook = *ground.GetComponent<platform::MeshRenderer>();
  groundLook.SetSharedMaterial(Lit(Color::FromBytes(190, 214, 176), 0.05f));
  groundLook.castShadows = false;  // it has nothing below it to shade

  platform::GameObject& ringObject = platform::CreateGameObject("Ring");
  platform::LineRenderer& ring = ringObject.AddComponent<platform::LineRenderer>();
  ring.loop = true;
  ring.startWidth = ring.endWidth = 0.06f;
  ring.startColor = ring.endColor = Color(1, 1, 1, 0.7f);
  std::vector<glm::vec3> points;
  // The last point lies one step short of the full turn, at 354.4 degrees, because loop draws the
  // closing piece. The height of 0.02 keeps the ring from lying in the same plane as the ground.
  for (int i = 0; i < 64; ++i) {
    const float angle = 6.2831853f * i / 64;
    points.emplace_back(std::cos(angle) * 2.6f, 0.02f, std::sin(angle) * 2.6f);
  }
  ring.SetPositions(points);
}

platform::GameObject& BuildBalls() {
  platform::GameObject& hero = Ball(kDemoHeroPosition, 1.5f, Lit(kDemoHeroColor, 0.7f));
  hero.name = "Hero";
  for (int i = 0; i < 5; ++i) {
    // Centres the row: i from 0 to 4 gives x from -2.5 to 2.5.
    const float x = (i - 2) * 1.25f;
    platform::GameObject& ball = Ball({x, 0.45f, 2.4f}, 0.9f, Lit(kPalette[static_cast<size_t>(i)], 0.6f));
    // Each ball starts 0.21 of a hop ahead of its left neighbour, so the row moves as a wave.
    ball.AddComponent<Hop>(0.8f, 1.1f, i * 0.21f);
  }
  for (int i = 0; i < 8; ++i) {
    const float x = (i - 3.5f) * 0.8f;
    // Odd balls stand 0.35 nearer the camera, which makes a zigzag. There are more balls than
    // colours, so the seventh starts the palette again.
    Ball({x, 0.22f, -1.9f - (i % 2) * 0.35f}, 0.44f, Lit(kPalette[static_cast<size_t>(i) % kPalette.size()], 0.5f));
  }
  for (int i = 0; i < 3; ++i)
    Ball({-2.4f + i * 2.4f, 1.9f + (i % 2) * 0.5f, 5.5f}, 1.3f, Lit(kPalette[static_cast<size_t>(i + 3)], 0.8f));
  return hero;
}

void BuildComet() {
  // Unlit, so the comet stays bright when the slider turns the sunlight down.
  auto glow = std::make_shared<platform::Material>(platform::Shaders::kUnlit, Color::FromBytes(255, 236, 150));
  platform::GameObject& comet = Ball(kDemoHeroPosition, 0.25f, glow);
  comet.name = "Comet";
  comet.AddComponent<Orbit>();
  platform::TrailRenderer& trail = comet.AddComponent<platform::TrailRenderer>();
  // In 0.9 seconds the comet turns 1.44 radians, so its tail covers a bit under a quarter of the
  // lap.
  trail.time = 0.9f;
  trail.minVertexDistance = 0.05f;
  trail.startWidth = 0.22f;
  trail.endWidth = 0.0f;
  trail.startColor = Color::FromBytes(255, 226, 120, 230);
  trail.endColor = Color::FromBytes(255, 120, 60, 0);
}

void BuildSparks() {
  platform::GameObject& fountain = platform::CreateGameObject("Sparks");
  fountain.transform().SetPosition({2.9f, 0.1f, 0.6f});
  fountain.transform().SetEulerAngles({-90, 0, 0});  // forward turns to face up
  platform::ParticleSystem& sparks = fountain.AddComponent<platform::ParticleSystem>();
  sparks.startLifetime = 1.4f;
  sparks.startSpeed = 4.2f;
  sparks.startSize = 0.16f;
  sparks.endSize = 0.3f;
  sparks.startColor = Color::FromBytes(255, 214, 120);
  sparks.gravityModifier = 0.55f;
  // With a lifetime of 1.4 seconds, about 56 sparks are in the air at once.
  sparks.rateOverTime = 40;
  sparks.shapeAngle = 18;
  sparks.shapeRadius = 0.1f;
  sparks.simulationSpace = platform::ParticleSpace::World;
}

void BuildPen() {
  platform::GameObject& pen = platform::CreateGameObject("Pen");
  pen.AddComponent<Pen>();
  platform::TrailRenderer& trail = pen.AddComponent<platform::TrailRenderer>();
  // Off until Pen sees a press in the scene; otherwise the trail could begin before anything is
  // drawn.
  trail.emitting = false;
  trail.time = 4;
  trail.minVertexDistance = 0.03f;
  trail.startWidth = trail.endWidth = 0.16f;
  trail.startColor = Color::FromBytes(40, 52, 88);
  trail.endColor = trail.startColor;
}

}  // namespace

// Only stores the function; the objects are made when the scene is loaded.
void RegisterDemoScene() {
  platform::SceneManager::RegisterScene(kDemoSceneIndex, [](platform::Scene&) {
    platform::Light& sun = BuildLightAndSky();
    BuildCamera();
    std::shared_ptr<platform::Texture> preview = BuildPreviewCamera();
    BuildGround();
    platform::GameObject& hero = BuildBalls();
    BuildComet();
    BuildSparks();
    BuildPen();
    // Comes last because its listeners keep references to the hero and the sun, which must exist
    // by now.
    BuildDemoUi(hero, sun, preview);
  });
}

void StartDemo(platform::Engine& engine, const CommandLine& options) {
  RegisterDemoScene();
  engine.LoadSceneNow(kDemoSceneIndex);
  // The script is there only if LoadCommandLineFiles has run on these options. With --input parsed
  // but not loaded, the demo starts without it.
  if (options.pointerScript) platform::Input::PlayScript(*options.pointerScript);
}

}  // namespace vendaloo
