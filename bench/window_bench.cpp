// Frame cost of the window build: a real GLFW window with the GLES 3 renderer, drawn, finished
// and shown each iteration. Without a display it runs itself again under xvfb-run (Mesa's
// software renderer); without xvfb-run either it reports the skip and exits.
//
//   Empty            the floor: clear, sky and swap, nothing else
//   BallsTrailsUi    600 lit balls in two fighters, two trails and a full screen of UI
//   BallsTrails      the same without the UI
//   Fight            2 x 300 balls, 5 guns a side firing bullets with trails, muzzle flashes,
//                    bursts of particles where balls pop, a trail behind each fighter, the UI
//
// Time is the frame's wall time; CPU is what every thread of the process spent on it (the
// software renderer's threads included). Counters: fps; budget_ratio = frame time / the 20 ms budget (below 1 fits 50
// fps); and empty_ratio, the Empty case's budget_ratio from the same run, so that a figure taken on a busy machine can
// be read against what a frame costs that draws nothing.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "FrameBudget.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/GlesRenderBackend.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderModule.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

constexpr int kBalls = 600;
constexpr int kGunsASide = 5;
constexpr int kBulletsAGun = 8;  // in the air at once: 5 shots a second, 1.6 s of flight
constexpr int kBursts = 8;

std::unique_ptr<Window> window;
double emptyRatio = -1;  // set by the Empty case, which runs first

// Turns its object slowly, so that every ball below it moves each frame.
class Spin : public Component {
 public:
  explicit Spin(float speed) : speed_(speed) {}
  void Update() override { transform().Rotate({0, 0, speed_}); }

 private:
  float speed_;
};

// Moves along a figure of eight, leaving its trail.
class Wander : public Component {
 public:
  Wander(const glm::vec3& center, float size, float phase) : center_(center), size_(size), phase_(phase) {}
  void Update() override {
    t_ += 0.05f;
    const float t = t_ + phase_;
    transform().SetPosition(center_ + glm::vec3(std::sin(t) * size_, std::sin(2 * t) * size_ * 0.4f, 0));
  }

 private:
  glm::vec3 center_;
  float size_, phase_, t_ = 0;
};

// A bullet flying straight from its gun's muzzle, back to it after its flight, as a pooled
// bullet is fired again.
class Flight : public Component {
 public:
  Flight(Transform& muzzle, float direction, float delay) : muzzle_(&muzzle), direction_(direction), age_(-delay) {}
  void Update() override {
    age_ += 0.02f;
    if (age_ >= kFlightSeconds) age_ = 0;
    const float travelled = std::max(age_, 0.0f) * kSpeed;
    transform().SetPosition(muzzle_->position() + glm::vec3(direction_ * travelled, 0, 0));
  }

 private:
  static constexpr float kFlightSeconds = 1.6f, kSpeed = 6;
  Transform* muzzle_;
  float direction_, age_;
};

std::shared_ptr<Material> Lit(const Color& color, float glossiness) {
  auto material = std::make_shared<Material>(Shaders::kStandard, color);
  material->SetFloat("_Glossiness", glossiness);
  return material;
}

TrailRenderer& AddTrail(GameObject& object, float seconds, float width, const Color& color) {
  TrailRenderer& trail = object.AddComponent<TrailRenderer>();
  trail.time = seconds;
  trail.minVertexDistance = 0.05f;
  trail.startWidth = width;
  trail.endWidth = 0;
  trail.startColor = color;
  trail.endColor = color.WithAlpha(0);
  return trail;
}

// Two fighters of `ballsASide` balls each, filled discs of balls 0.2 m across like drawn ones.
std::vector<GameObject*> BuildFighters(int ballsASide, float apart) {
  const Color colors[2] = {Color::FromBytes(84, 160, 255), Color::FromBytes(232, 62, 62)};
  std::vector<GameObject*> fighters;
  for (int side = 0; side < 2; ++side) {
    GameObject& fighter = CreateGameObject(side ? "Enemy" : "Player");
    fighter.transform().SetPosition({side ? apart : -apart, 2.5f, 0});
    fighter.AddComponent<Spin>(side ? -0.3f : 0.3f);
    auto material = Lit(colors[side], 0.6f);
    for (int i = 0; i < ballsASide; ++i) {
      GameObject& ball = CreatePrimitive(PrimitiveType::Sphere, "Ball", &fighter.transform());
      const float angle = i * 2.39996f, radius = 0.11f * std::sqrt(static_cast<float>(i));
      ball.transform().SetLocalPosition({std::cos(angle) * radius, std::sin(angle) * radius, 0});
      ball.transform().SetLocalScale(glm::vec3(0.2f));
      MeshRenderer& renderer = *ball.GetComponent<MeshRenderer>();
      renderer.SetSharedMaterial(material);
      // Damage colours through property blocks, as the game writes them.
      MaterialPropertyBlock block;
      block.SetColor("_Color", Lerp(colors[side], Color::White(), (i % 7) / 10.0f));
      renderer.SetPropertyBlock(block);
    }
    fighters.push_back(&fighter);
  }
  return fighters;
}

void BuildCameraAndSun() {
  GameObject& eye = CreateGameObject("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition({0, 3, -14});
  eye.transform().LookAt({0, 2.2f, 0});
  eye.AddComponent<Camera>().fieldOfView = 50;
  CreateGameObject("Sun").AddComponent<Light>().transform().LookAt({0.45f, -0.75f, 0.5f});
}

void BuildStage() {
  BuildCameraAndSun();
  GameObject& ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
  ground.transform().SetLocalScale({40, 1, 40});
  ground.GetComponent<MeshRenderer>()->castShadows = false;
}

void BuildBallsAndTrails() {
  BuildStage();
  BuildFighters(kBalls / 2, 2.6f);
  for (int i = 0; i < 2; ++i) {
    GameObject& comet = CreateGameObject("Trail");
    comet.AddComponent<Wander>(glm::vec3(0, 2, -0.5f), 4.0f, i * 3.14159f);
    AddTrail(comet, 1.5f, 0.2f, Color::White());
  }
}

ParticleSystem& AddBurst(GameObject& object, const Color& color) {
  ParticleSystem& burst = object.AddComponent<ParticleSystem>();
  burst.duration = 0.6f;
  burst.loop = true;
  burst.rateOverTime = 0;
  burst.bursts = {{0, 24}};
  burst.startLifetime = 0.5f;
  burst.startSpeed = 3;
  burst.startSize = 0.15f;
  burst.endSize = 0.3f;
  burst.startColor = color;
  burst.gravityModifier = 0.5f;
  burst.shape = ParticleShape::Sphere;
  burst.shapeRadius = 0.1f;
  burst.simulationSpace = ParticleSpace::World;
  burst.SetSharedMaterial(std::make_shared<Material>(Shaders::kParticles));
  return burst;
}

// The guns of one side on the fighter's outline facing the enemy, each with a body and a barrel
// (meshes), a muzzle flash and its pool of bullets (capsules with trails) flying at the enemy.
void BuildGuns(GameObject& fighter, float direction) {
  auto body = Lit(Color::FromBytes(70, 70, 80), 0.3f), barrel = Lit(Color::FromBytes(40, 40, 45), 0.5f);
  auto bullet = Lit(Color::FromBytes(255, 220, 90), 0.8f);
  auto flash = std::make_shared<Material>(Shaders::kParticlesAdditive);
  for (int g = 0; g < kGunsASide; ++g) {
    GameObject& gun = CreatePrimitive(PrimitiveType::Cube, "Gun", &fighter.transform());
    gun.transform().SetLocalPosition({direction * 1.6f, -1.2f + g * 0.6f, 0});
    gun.transform().SetLocalScale({0.5f, 0.25f, 0.25f});
    gun.GetComponent<MeshRenderer>()->SetSharedMaterial(body);
    GameObject& tube = CreatePrimitive(PrimitiveType::Cylinder, "Barrel", &gun.transform());
    tube.transform().SetLocalPosition({direction * 0.7f, 0, 0});
    tube.transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 0, 90))));
    tube.transform().SetLocalScale({0.4f, 0.5f, 0.4f});
    tube.GetComponent<MeshRenderer>()->SetSharedMaterial(barrel);
    GameObject& muzzle = CreateGameObject("Muzzle", &tube.transform());
    muzzle.transform().SetLocalPosition({0, direction * -1.0f, 0});
    ParticleSystem& sparks = muzzle.AddComponent<ParticleSystem>();
    sparks.rateOverTime = 30;
    sparks.startLifetime = 0.15f;
    sparks.startSpeed = 2;
    sparks.startSize = 0.2f;
    sparks.startColor = Color::FromBytes(255, 200, 80);
    sparks.shapeAngle = 20;
    sparks.shapeRadius = 0.02f;
    sparks.simulationSpace = ParticleSpace::World;
    sparks.SetSharedMaterial(flash);
    for (int b = 0; b < kBulletsAGun; ++b) {
      GameObject& shot = CreatePrimitive(PrimitiveType::Capsule, "Bullet");
      shot.transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 0, 90))));
      shot.transform().SetLocalScale({0.08f, 0.1f, 0.08f});
      shot.GetComponent<MeshRenderer>()->SetSharedMaterial(bullet);
      shot.AddComponent<Flight>(muzzle.transform(), direction, b * 0.2f + g * 0.04f);
      AddTrail(shot, 0.15f, 0.08f, Color::FromBytes(255, 230, 150));
    }
  }
}

void BuildFight() {
  BuildStage();
  const std::vector<GameObject*> fighters = BuildFighters(kBalls / 2, 3.2f);
  for (int side = 0; side < 2; ++side) {
    GameObject& fighter = *fighters[side];
    BuildGuns(fighter, side ? -1.0f : 1.0f);
    AddTrail(fighter, 0.8f, 0.3f, Color::White().WithAlpha(0.6f));
    fighter.AddComponent<Wander>(fighter.transform().position(), 0.4f, side * 1.5f);
  }
  // Balls popping in the middle of the fight: bursts over and over at a few places.
  for (int i = 0; i < kBursts; ++i) {
    GameObject& pop = CreateGameObject("Burst");
    pop.transform().SetPosition({(i - kBursts / 2) * 0.8f, 1.5f + (i % 3) * 0.8f, -0.2f});
    AddBurst(pop, i % 2 ? Color::FromBytes(84, 160, 255) : Color::FromBytes(232, 62, 62)).Simulate(i * 0.07f);
  }
}

GameObject& Widget(GameObject& parent, const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size) {
  GameObject& object = CreateGameObject("Widget", &parent.transform());
  RectTransform::Of(object).Place(anchor, position, size);
  return object;
}

Text& Label(GameObject& object, const std::string& text, int size) {
  Text& label = object.AddComponent<Text>();
  label.text = text;
  label.fontSize = size;
  label.alignment = TextAnchor::MiddleCenter;
  label.raycastTarget = false;
  return label;
}

// A fight screen's worth of widgets: header, counters, a ten-button menu, a slider, a message.
void BuildUi() {
  CreateGameObject("EventSystem").AddComponent<EventSystem>();
  GameObject& canvas = CreateGameObject("Canvas");
  canvas.AddComponent<Canvas>();
  Widget(canvas, {0.5f, 1}, {0, 0}, {1080, 200}).AddComponent<Image>().color = Color(0, 0, 0, 0.3f);
  Label(Widget(canvas, {0.5f, 1}, {0, -40}, {900, 120}), "Level 12", 90);
  Label(Widget(canvas, {0, 1}, {40, -230}, {300, 80}), "Coins 1250", 48);
  Label(Widget(canvas, {1, 1}, {-40, -230}, {300, 80}), "Keys 2 / 3", 48);
  for (int i = 0; i < 10; ++i) {
    GameObject& button = Widget(canvas, {0, 0}, {60 + (i % 5) * 200.0f, 200 + (i / 5) * 200.0f}, {180, 180});
    button.AddComponent<Image>().color = Color::FromBytes(255, 159, 67);
    button.AddComponent<Button>();
    Label(Widget(button, {0.5f, 0.5f}, {0, 0}, {180, 180}), "Gun " + std::to_string(i + 1), 36);
  }
  GameObject& track = Widget(canvas, {0.5f, 0}, {0, 600}, {800, 40});
  track.AddComponent<Image>().color = Color(0, 0, 0, 0.3f);
  Slider& slider = track.AddComponent<Slider>();
  GameObject& fill = Widget(track, {0, 0.5f}, {0, 0}, {0, 40});
  RectTransform::Of(fill).StretchToParent();
  fill.AddComponent<Image>().color = Color::FromBytes(29, 209, 161);
  slider.fillRect = RectTransform::Of(fill);
  slider.SetValue(0.6f);
  Text& message = Label(Widget(canvas, {0.5f, 0.5f}, {0, 300}, {1000, 300}),
                        "Drag details onto the balls of your fighter, then press start.", 54);
  message.horizontalOverflow = HorizontalWrapMode::Wrap;
}

// Returns the frame's budget ratio (0 when skipped).
double RunFrames(benchmark::State& state, void (*build)(), bool withUi) {
  if (!window) {
    state.SkipWithError("no window");
    return 0;
  }
  Engine engine(EngineOptions{.headless = false});
  std::string error;
  auto backend = GlesRenderBackend::Create(error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return 0;
  }
  RenderModule& renderer = engine.Module<RenderModule>();
  renderer.UseBackend(std::move(backend));
  build();
  if (withUi) BuildUi();
  // Shaders compiled, meshes uploaded, trails and particles at their running length.
  for (int i = 0; i < 60; ++i) engine.Tick(FrameBudget::kSeconds);
  glFinish();

  const auto meter = FrameBudget::Start();
  for (auto _ : state) {
    window->PollEvents();
    engine.Tick(FrameBudget::kSeconds);
    glFinish();
    window->SwapBuffers();
  }
  const double seconds = meter.Seconds();
  FrameBudget::Report(state, seconds);
  const double frame = seconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  const double ratio = frame / FrameBudget::kSeconds;
  state.counters["fps"] = 1.0 / frame;
  state.counters["draws"] = static_cast<const GlesRenderBackend&>(renderer.backend()).drawCalls();
  state.counters["budget_ratio"] = ratio;
  if (emptyRatio >= 0) state.counters["empty_ratio"] = emptyRatio;
  renderer.UseBackend(nullptr);
  return ratio;
}

void BM_WindowFrame_Empty(benchmark::State& state) {
  emptyRatio = RunFrames(state, BuildCameraAndSun, false);
  state.counters.erase("empty_ratio");  // an earlier attempt's own figure
}
void BM_WindowFrame_BallsTrailsUi(benchmark::State& state) { RunFrames(state, BuildBallsAndTrails, true); }
void BM_WindowFrame_BallsTrails(benchmark::State& state) { RunFrames(state, BuildBallsAndTrails, false); }
void BM_WindowFrame_Fight(benchmark::State& state) { RunFrames(state, BuildFight, true); }
BENCHMARK(BM_WindowFrame_Empty)->Unit(benchmark::kMillisecond)->MinTime(3)->MeasureProcessCPUTime();
BENCHMARK(BM_WindowFrame_BallsTrailsUi)->Unit(benchmark::kMillisecond)->MinTime(3)->MeasureProcessCPUTime();
BENCHMARK(BM_WindowFrame_BallsTrails)->Unit(benchmark::kMillisecond)->MinTime(3)->MeasureProcessCPUTime();
BENCHMARK(BM_WindowFrame_Fight)->Unit(benchmark::kMillisecond)->MinTime(3)->MeasureProcessCPUTime();

// Runs this program again inside a virtual X server when there is no display.
int RunUnderXvfb(int argc, char** argv) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
    std::cout << "window_bench skipped: no display and no xvfb-run\n";
    return 0;
  }
  std::vector<char*> arguments = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                                  const_cast<char*>("-screen 0 1080x1920x24")};
  for (int i = 0; i < argc; ++i) arguments.push_back(argv[i]);
  arguments.push_back(nullptr);
  execvp("xvfb-run", arguments.data());
  std::cerr << "window_bench: cannot start xvfb-run\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return RunUnderXvfb(argc, argv);
  std::string error;
  WindowOptions options;
  options.vsync = false;  // measure the work, not the display's refresh
  window = Window::Open(options, error);
  if (!window) {
    std::cout << "window_bench skipped: " << error << "\n";
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window.reset();
  return 0;
}
