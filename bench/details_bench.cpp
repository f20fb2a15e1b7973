// Following a dragged detail: one CheckItemPos (two rays, the detail shown under the finger) per
// drag event, over a drawn fighter of 150 and 300 balls. The cost is shown against the 20 ms frame
// budget, and the 300 case against the 150 one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "FrameBudget.h"
#include "RecordingReporter.h"
#include "details/DragItemPlacerSystem.h"
#include "framework/injection/InjectionsInstaller.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "model/ItemComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "scene/BallTemplate.h"
#include "scene/DetailTemplates.h"
#include "scene/Layers.h"

namespace {

// Neighbouring centres lie 0.4 of a ball size apart along x, so the balls of a stroke overlap.
constexpr float kSpacing = vendaloo::kBallSize * 0.4f;

// Builds the camera, the paper, the balls and the placer once per run, before the meter starts, so
// only the CheckItemPos loop counts towards the budget share.
void BM_CheckItemPos(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  const int count = static_cast<int>(state.range(0));
  platform::Engine engine{platform::EngineOptions{.headless = true}};
  vendaloo::SetUpLayers();
  platform::GameObject& eye = platform::CreateGameObject("Main Camera");
  eye.transform().SetPosition({0, 0, -10});
  auto& camera = eye.AddComponent<platform::Camera>();
  platform::GameObject& paper = platform::CreateGameObject("DrawingPlane");
  paper.SetLayer(vendaloo::kDrawingPlaneLayer);
  paper.AddComponent<platform::BoxCollider>().SetSize({60, 60, 0.02f});
  paper.GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
  // The balls of a wavy stroke filling the view, as a drawing spends its ink.
  std::vector<glm::vec3> balls;
  // t grows by kSpacing per ball and wraps every 4 units into a new row 0.6 higher, with a sine
  // wave on top. For t = 5 the row is 1, x is 5 - 4 - 2 = -1 and y is 0.6 - 2 + 0.15 * sin(15),
  // about -1.30.
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * kSpacing;
    const float rows = std::floor(t / 4.0f);
    const glm::vec3 at{std::fmod(t, 4.0f) - 2.0f, rows * 0.6f - 2.0f + 0.15f * std::sin(t * 3), 0};
    platform::GameObject& ball = platform::Instantiate(vendaloo::RegisterBallTemplate());
    ball.transform().SetPosition(at);
    // Kinematic balls don't fall in the tick below, so the positions kept in balls still match the
    // scene when the finger points are computed from them.
    ball.GetComponent<platform::Rigidbody>()->SetIsKinematic(true);
    balls.push_back(at);
  }
  auto game = std::make_shared<tovarn::GameData>();
  auto player = std::make_shared<tovarn::PlayerData>();
  auto config = std::make_shared<tovarn::GameConfig>();
  auto& placer = platform::CreateGameObject("Placer").AddComponent<vendaloo::DragItemPlacerSystem>();
  tovarn::InjectionsInstaller::Inject({&placer}, {player.get(), config.get(), game.get()});
  placer.backGrndLayer = platform::LayerTable::Bit(vendaloo::kDrawingPlaneLayer);
  placer.ballLayer = platform::LayerTable::Bit(vendaloo::kPlayerBallLayer);
  placer.mainCamera = camera;
  platform::GameObject& detail =
      platform::Instantiate(*vendaloo::DetailTemplates().levels.at(0).playerItemsPrefabs.at(0));
  auto* item = detail.GetComponent<vendaloo::ItemComponent>();
  engine.Tick(0.02f);
  // The finger sweeps the fighter: on balls and between them.
  std::vector<glm::vec3> points;
  // Takes every third ball, so 150 balls give 50 points and 300 give 100. Odd indices (3, 9, 15)
  // are shifted up by 0.2 and even ones (0, 6, 12) are not, which mixes two kinds of aim.
  for (size_t i = 0; i < balls.size(); i += 3) {
    const glm::vec3 screen = camera.WorldToScreenPoint(balls[i] + glm::vec3(0.05f, 0.2f * (i % 2), 0));
    points.push_back({screen.x, screen.y, 0});
  }
  size_t next = 0;
  int overBalls = 0;
  const auto meter = FrameBudget::Start();
  for (auto _ : state) {
    overBalls += placer.CheckItemPos(item, points[next], nullptr) ? 1 : 0;
    // Wraps round because the iteration count is the library's choice and can exceed the number of
    // points; the modulo needs at least one point, hence at least one ball.
    next = (next + 1) % points.size();
  }
  FrameBudget::Report(state, meter.Seconds());
  // The fraction of calls that returned true, from 0 to 1; it shows whether the two sizes were
  // measured on a similar mix of outcomes.
  state.counters["over_ball_share"] = static_cast<double>(overBalls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CheckItemPos)->Arg(150)->Arg(300);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // A ratio near 2 means the cost grows in step with the ball count, near 1 that it hardly depends
  // on it. The names must match the benchmark's function and Arg values.
  if (const auto ratio = reporter.Ratio("BM_CheckItemPos/300", "BM_CheckItemPos/150"))
    std::printf("BM_CheckItemPos: 300 balls / 150 balls = %.2f\n", *ratio);
  benchmark::Shutdown();
  return 0;
}
