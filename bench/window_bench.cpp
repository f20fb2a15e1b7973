// Frame cost of the window build: a real GLFW window with the GLES 3 renderer, 600 lit balls in
// two fighters, two trails and a full screen of UI (texts, buttons, a slider, images), drawn,
// finished and shown each iteration. Without a display it runs itself again under xvfb-run
// (Mesa's software renderer); without xvfb-run either it reports the skip and exits.
//
// Counters: fps, and budget_ratio = frame time / the 20 ms budget (below 1 fits 50 fps).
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

std::unique_ptr<Window> window;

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
  explicit Wander(float phase) : phase_(phase) {}
  void Update() override {
    t_ += 0.05f;
    transform().SetPosition({std::sin(t_ + phase_) * 4, 2 + std::sin(2 * (t_ + phase_)) * 1.5f, -0.5f});
  }

 private:
  float phase_, t_ = 0;
};

void BuildFighters() {
  const Color colors[2] = {Color::FromBytes(84, 160, 255), Color::FromBytes(232, 62, 62)};
  for (int side = 0; side < 2; ++side) {
    GameObject& fighter = CreateGameObject(side ? "Enemy" : "Player");
    fighter.transform().SetPosition({side ? 2.6f : -2.6f, 2.5f, 0});
    fighter.AddComponent<Spin>(side ? -0.3f : 0.3f);
    auto material = std::make_shared<Material>(Shaders::kStandard, colors[side]);
    material->SetFloat("_Glossiness", 0.6f);
    for (int i = 0; i < kBalls / 2; ++i) {
      GameObject& ball = CreatePrimitive(PrimitiveType::Sphere, "Ball", &fighter.transform());
      // A filled disc of balls 0.2 m across, like a drawn fighter.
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
  }
  for (int i = 0; i < 2; ++i) {
    GameObject& comet = CreateGameObject("Trail");
    comet.AddComponent<Wander>(i * 3.14159f);
    TrailRenderer& trail = comet.AddComponent<TrailRenderer>();
    trail.time = 1.5f;
    trail.minVertexDistance = 0.05f;
    trail.startWidth = 0.2f;
    trail.endWidth = 0;
  }
}

void BuildWorld() {
  GameObject& eye = CreateGameObject("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition({0, 3, -14});
  eye.transform().LookAt({0, 2.2f, 0});
  eye.AddComponent<Camera>().fieldOfView = 50;
  CreateGameObject("Sun").AddComponent<Light>().transform().LookAt({0.45f, -0.75f, 0.5f});
  GameObject& ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
  ground.transform().SetLocalScale({40, 1, 40});
  ground.GetComponent<MeshRenderer>()->castShadows = false;
  BuildFighters();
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

void RunFrames(benchmark::State& state, bool withUi) {
  if (!window) {
    state.SkipWithError("no window");
    return;
  }
  Engine engine(EngineOptions{.headless = false});
  std::string error;
  auto backend = GlesRenderBackend::Create(error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  RenderModule& renderer = engine.Module<RenderModule>();
  renderer.UseBackend(std::move(backend));
  BuildWorld();
  if (withUi) BuildUi();
  for (int i = 0; i < 5; ++i) engine.Tick(FrameBudget::kSeconds);  // shaders compiled, meshes uploaded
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
  state.counters["fps"] = 1.0 / frame;
  state.counters["budget_ratio"] = frame / FrameBudget::kSeconds;
  renderer.UseBackend(nullptr);
}

void BM_WindowFrame_BallsTrailsUi(benchmark::State& state) { RunFrames(state, true); }
void BM_WindowFrame_BallsTrails(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_WindowFrame_BallsTrailsUi)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_WindowFrame_BallsTrails)->Unit(benchmark::kMillisecond)->MinTime(3);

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
